/*
 * Drives PlaybackController against a scripted playback service that records each call as a short
 * string ("reset", "render <path>", "volume <attenuation>", "run", "stop", "position <n>"); tests
 * drain that record with takeCalls before the step they check. The playlist fixture fills the grid
 * with one-second tracks named "1" to "n", and tests delete their files to make rows unplayable.
 * The controller paints the playing row with yellow text, remembers the last played row by id, and
 * steps forward, backward or by shuffle, with repeat deciding whether the ends wrap. Service flags
 * make render, run, duration or position fail, or report a failure after a start. The fixture's
 * tick counter is the controller's clock and seeds the shuffle order.
 */
#include "player/PlaybackController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "player/Volume.h"
#include "support/ScriptedPlayback.h"
#include "tracks/PlaylistFixture.h"

namespace {

using Strings = std::vector<std::string>;

// The playlist holds tracks "1" … "n"; the player plays them through a scripted service.
class PlaybackControllerTest : public PlaylistFixture {
 protected:
  // Sets up the columns before any test fills rows, and makes ActiveGrid always answer with the
  // playlist.
  PlaybackControllerTest() {
    tables.SetUpColumns();
    player.ActiveGrid = [this]() -> TrackGrid& { return playlist; };
  }

  // Every track gets a length of 1.0; paths keeps the files in row order, so paths[i] belongs to
  // row i + 1 and holds the track named i + 1.
  void Tracks(int n) {
    std::vector<double> seconds(static_cast<std::size_t>(n), 1.0);
    paths = FillTracks(seconds);
  }
  // The track name of the row painted as playing, or "-" when none is.
  std::string Marked() {
    // Rows start at 1, row 0 holding no track; the loop keeps the last yellow row it meets, and
    // "-" stays when none is yellow.
    std::string marked = "-";
    for (int row = 1; row < playlist.rowCount(); ++row)
      if (playlist.appearance().rowTextColour(row) == kYellow) marked = playlist.cell(row, 1);
    return marked;
  }
  std::string LastPlayedName() {
    // A last played id that is no longer in the grid gives a row below 1, which reads as "-".
    const int row = tables.RowByID(playlist, tables.MP3Size(playlist).LastPlayed);
    return row < 1 ? "-" : playlist.cell(row, 1);
  }
  void PlayRow(int row) { player.PlayTrack(playlist, row); }
  void Next() { player.StepTrack(playlist, +1); }
  void Previous() { player.StepTrack(playlist, -1); }
  void RemoveAllFiles() {
    for (const std::string& path : paths) std::filesystem::remove(path);
  }

  Strings paths;
  ScriptedPlayback service;
  // The clock lambda returns the fixture's ticks, so changing ticks changes what the controller
  // reads as the time.
  PlaybackController player{tables, random, service, dialogs, [this] { return ticks; }};
};

TEST_F(PlaybackControllerTest, PlayTrackRendersRunsAndMarksTheRow) {
  Tracks(3);
  PlayRow(2);
  // A start is always reset, render of the row's file, volume, run; row 2 plays paths[1], and
  // volume 0 is attenuation 0, which VolumeTest shows is that of the slider at 10000.
  EXPECT_EQ(service.takeCalls(), (Strings{"reset", "render " + paths[1], "volume 0", "run"}));
  EXPECT_TRUE(player.loaded());
  EXPECT_TRUE(player.barPlayerEnabled());
  EXPECT_EQ(player.barPlayerMax(), 180);
  EXPECT_EQ(player.currentFile(), paths[1]);
  EXPECT_EQ(player.lblTrName(), "2");
  EXPECT_EQ(Marked(), "2");
  // Only the text colour marks the playing row; its background stays the grid's own.
  EXPECT_EQ(playlist.appearance().rowBackground(2), playlist.appearance().background());
  // The next track gives the row back its white text.
  PlayRow(3);
  EXPECT_EQ(playlist.appearance().rowTextColour(2), kWhite);
  EXPECT_EQ(Marked(), "3");
  EXPECT_EQ(player.playingGrid(), &playlist);
}

TEST_F(PlaybackControllerTest, PlayStartsTheLastStartedRowElseTheFirstPlayableOne) {
  struct Case {
    std::string what;
    std::function<void()> before;
    std::string played;  // "-": nothing
  };
  // PlayFromGrid starts the last started row when it is still in the grid and its file exists,
  // else the first row whose file exists; with no such row it makes no service call at all.
  const std::vector<Case> cases = {
      {"never played", [] {}, "1"},
      {"again from the start after a pause",
       [this] {
         PlayRow(2);
         player.actPauseExecute();
       },
       "2"},
      {"first file missing", [this] { std::filesystem::remove(paths[0]); }, "2"},
      {"last started row removed",
       [this] {
         PlayRow(3);
         Select({3});
         // Removing the row that last played leaves its remembered id unfindable, so Play falls
         // back to the first playable row, "1".
         editor.actRemoveSelExecute();
       },
       "1"},
      {"no playable row", [this] { RemoveAllFiles(); }, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty grid that Tracks(3) refills, reassigning paths, so files
    // removed by an earlier case do not carry over.
    tables.ClearGrid(playlist);
    Tracks(3);
    c.before();
    // Drops the calls the setup made, so only PlayFromGrid's calls are checked.
    service.takeCalls();
    player.PlayFromGrid(playlist);
    const Strings calls = service.takeCalls();
    if (c.played == "-") {
      EXPECT_TRUE(calls.empty());
    } else {
      ASSERT_FALSE(calls.empty());
      // Every start opens with "reset", so a first call of "reset" shows that a track was started.
      EXPECT_EQ(calls.front(), "reset");
      EXPECT_EQ(LastPlayedName(), c.played);
      EXPECT_EQ(Marked(), c.played);
    }
  }
}

TEST_F(PlaybackControllerTest, NextAndPreviousPastTheEnds) {
  struct Case {
    std::string what;
    bool repeat;
    int from;
    int step;
    bool lastPlayable;
    std::string played;  // "stop" when playing stops
  };
  // Stepping past either end stops unless repeat is on; with repeat the step wraps to the other
  // end, but a wrapped target whose file is gone still stops, and a step that meets an unplayable
  // last row stops as well.
  const std::vector<Case> cases = {
      {"next", false, 1, +1, true, "2"},
      {"previous", false, 2, -1, true, "1"},
      {"next on the last", false, 3, +1, true, "stop"},
      {"next on the last, repeat", true, 3, +1, true, "1"},
      {"previous on the first", false, 1, -1, true, "stop"},
      {"previous on the first, repeat", true, 1, -1, true, "3"},
      {"previous on the first, repeat, last unplayable", true, 1, -1, false, "stop"},
      {"next skips an unplayable row", false, 2, +1, false, "stop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tables.ClearGrid(playlist);
    Tracks(3);
    if (!c.lastPlayable) std::filesystem::remove(paths[2]);
    // Repeat is a toggle kept on the one controller across cases, so it is flipped only when it
    // differs from the case.
    if (player.repeat() != c.repeat) player.actRepeatExecute();
    PlayRow(c.from);
    service.takeCalls();
    player.StepTrack(playlist, c.step);
    if (c.played == "stop") {
      // A stop is a service stop plus a seek to 0; the time label shows 00:00 while the track
      // stays loaded.
      EXPECT_EQ(service.takeCalls(), (Strings{"stop", "position 0"}));
      EXPECT_EQ(player.lblTrTime(), "00:00");
      EXPECT_TRUE(player.loaded());  // the track stays loaded
    } else {
      EXPECT_EQ(Marked(), c.played);
    }
  }
}

TEST_F(PlaybackControllerTest, TheEndOfATrackPlaysTheNextOne) {
  Tracks(2);
  PlayRow(1);
  // finishTrack makes the service report the end of the track; the controller then steps forward
  // as Next would, from "1" to "2".
  service.finishTrack();
  EXPECT_EQ(Marked(), "2");
  service.takeCalls();
  // The end of the last row with repeat off stops, exactly as Next on the last row does.
  service.finishTrack();
  EXPECT_EQ(service.takeCalls(), (Strings{"stop", "position 0"}));
  // A cleared grid ends playing too.
  player.actRepeatExecute();
  PlayRow(1);
  // With repeat on, the end would wrap to row 1, but the grid was emptied first, so nothing is
  // left to step to and playing stops.
  tables.ClearGrid(playlist);
  service.takeCalls();
  service.finishTrack();
  EXPECT_EQ(service.takeCalls(), (Strings{"stop", "position 0"}));
}

TEST_F(PlaybackControllerTest, TheOnlyTrackRepeatsFromTheActiveGrid) {
  Tracks(1);
  player.actRepeatExecute();
  PlayRow(1);
  service.takeCalls();
  service.finishTrack();
  // With repeat on and a single track, the end rewinds to 0 and then starts the same file anew
  // with the full reset, render, volume, run sequence.
  EXPECT_EQ(service.takeCalls(),
            (Strings{"position 0", "reset", "render " + paths[0], "volume 0", "run"}));
}

TEST_F(PlaybackControllerTest, RowsAreFollowedByTheirIdsWhenMovedOrRemoved) {
  Tracks(4);
  PlayRow(2);
  Select({2});
  editor.actMoveBottomExecute();  // "2" is row 4 now
  service.takeCalls();
  Next();
  EXPECT_EQ(service.takeCalls(), (Strings{"stop", "position 0"}));  // past the end
  Previous();
  // After the move the grid reads 1, 3, 4, 2 with "2" playing on row 4; Previous goes to row 3,
  // which holds "4".
  EXPECT_EQ(Marked(), "4");
  Select({3});  // "4" itself
  editor.actRemoveSelExecute();
  // The grid now reads 1, 3, 2 and the last played row is gone; Next starts again at row 1.
  Next();
  EXPECT_EQ(Marked(), "1");
}

TEST_F(PlaybackControllerTest, ATrackThatCannotPlayLeavesNoTrackLoaded) {
  struct Case {
    std::string what;
    bool failRender;
    bool failRun;
    bool failLate;
  };
  // Three ways a start fails: render refused, run refused, or a failure the service reports after
  // a start that went through.
  for (const Case& c : {Case{"render", true, false, false}, Case{"run", false, true, false},
                        Case{"late", false, false, true}}) {
    SCOPED_TRACE(c.what);
    tables.ClearGrid(playlist);
    Tracks(2);
    service.failRender = service.failRun = false;
    PlayRow(1);
    service.trackPosition = 10;
    // A first, successful play at position 10 shows 00:10, so the checks below prove that the
    // failed start reset the time label.
    player.tmrPlayerTimer();
    ASSERT_EQ(player.lblTrTime(), "00:10");
    service.failRender = c.failRender;
    service.failRun = c.failRun;
    PlayRow(2);
    // failLate is called after PlayRow has returned, so the failure arrives once the start already
    // counted as done.
    if (c.failLate) service.failLate();
    EXPECT_FALSE(player.loaded());
    EXPECT_FALSE(player.barPlayerEnabled());
    EXPECT_EQ(player.barPlayerPosition(), 0);
    // The row is marked and remembered, and its file stays the current one.
    EXPECT_EQ(Marked(), "2");
    EXPECT_EQ(LastPlayedName(), "2");
    EXPECT_EQ(player.currentFile(), paths[1]);
    // The name shown before stays; the time is that of no track.
    EXPECT_EQ(player.lblTrName(), "1");
    EXPECT_EQ(player.lblTrTime(), "00:00");
    // Stop and the timer do nothing; no message was shown.
    service.takeCalls();
    player.StopPlayback();
    player.tmrPlayerTimer();
    // With nothing loaded, neither Stop nor the timer sends any call, and no failure of a start is
    // announced to the user.
    EXPECT_TRUE(service.takeCalls().empty());
    EXPECT_TRUE(dialogs.shown().empty());
  }
}

// Next, Previous, the end of a track and shuffle picks go on past a track that cannot play,
// found out at once or later, but never more than once around the grid.
TEST_F(PlaybackControllerTest, AStepGoesOnPastTracksThatCannotPlay) {
  enum class Gesture { Next, Previous, End };
  struct Case {
    std::string what;
    Gesture gesture;
    int from;            // the row playing before
    std::set<int> rows;  // the rows whose files the service cannot play
    bool late;           // the service finds out after the start
    bool repeat;
    bool shuffle;
    std::string playing;  // the track playing afterwards, "-" for none
    int tries;            // tracks the step started, 0 for any number
  };
  // tries counts the render calls the step made; in "next, found out late" rows 2 and 3 fail after
  // starting, so 2, 3 and 4 are rendered, 3 tries, and "4" plays; in "once around" every row
  // fails, so 2, 3, 4 and 1 are tried once each and nothing plays.
  const std::vector<Case> cases = {
      {"next", Gesture::Next, 1, {2}, false, false, false, "3", 2},
      {"next, found out late", Gesture::Next, 1, {2, 3}, true, false, false, "4", 3},
      {"end of a track", Gesture::End, 1, {2}, true, false, false, "3", 2},
      {"previous", Gesture::Previous, 4, {2, 3}, false, false, false, "1", 3},
      {"nothing playable after them", Gesture::Next, 2, {3, 4}, false, false, false, "-", 2},
      {"once around at most", Gesture::Next, 1, {1, 2, 3, 4}, false, true, false, "-", 4},
      {"once around, found out late", Gesture::Next, 1, {1, 2, 3, 4}, true, true, false, "-", 4},
      {"shuffle", Gesture::Next, 1, {1, 2, 3}, true, false, true, "4", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tables.ClearGrid(playlist);
    Tracks(4);
    service.unplayable.clear();
    if (player.repeat() != c.repeat) player.actRepeatExecute();
    if (player.shuffle() != c.shuffle) player.actShuffleExecute();
    PlayRow(c.from);
    // Row numbers are 1-based while paths is 0-based.
    for (int row : c.rows) service.unplayable.insert(paths[static_cast<std::size_t>(row - 1)]);
    const std::set<std::string> broken = service.unplayable;
    // broken keeps the set of failing files; emptying unplayable lets every render succeed, and
    // the loop below calls failLate for each broken track that gets started.
    if (c.late) service.unplayable.clear();  // every render succeeds; the failure comes later
    service.takeCalls();
    if (c.gesture == Gesture::End)
      service.finishTrack();
    else
      player.StepTrack(playlist, c.gesture == Gesture::Next ? +1 : -1);
    // Each failLate makes the controller step on to the next row; the bound of 10 turns a step
    // chain that never ends into a test failure instead of a hang.
    for (int failures = 0; c.late && player.loaded() && broken.contains(player.currentFile());
         ++failures) {
      ASSERT_LT(failures, 10) << "no end to the steps";
      service.failLate();
    }
    int tries = 0;
    // Each "render " call is one track the step started.
    for (const std::string& call : service.takeCalls()) tries += call.starts_with("render ");
    if (c.tries > 0) {
      EXPECT_EQ(tries, c.tries);
    }
    EXPECT_EQ(player.loaded(), c.playing != "-");
    if (c.playing != "-") {
      EXPECT_EQ(Marked(), c.playing);
      EXPECT_EQ(player.lblTrName(), c.playing);
    } else {
      // When nothing ends up playing, the name label still shows the track that played before the
      // step.
      EXPECT_EQ(player.lblTrName(), std::to_string(c.from));
      EXPECT_EQ(player.lblTrTime(), "00:00");
    }
  }
}

TEST_F(PlaybackControllerTest, TheTimerShowsThePositionAndStopsAtZero) {
  Tracks(1);
  player.tmrPlayerTimer();
  // Before anything has loaded the time label is empty rather than 00:00.
  EXPECT_EQ(player.lblTrTime(), "");  // nothing loaded
  PlayRow(1);
  service.trackPosition = 61.6;
  player.tmrPlayerTimer();
  EXPECT_EQ(player.lblTrTime(), "01:01");
  // A position of 61.6 seconds shows as 01:01, the seconds cut down, while the bar rounds to 62.
  EXPECT_EQ(player.barPlayerPosition(), 62);
  player.StopPlayback();
  EXPECT_EQ(player.lblTrTime(), "00:00");
  player.tmrPlayerTimer();  // back to 0 within one tick
  EXPECT_EQ(player.barPlayerPosition(), 0);
  EXPECT_EQ(player.lblTrTime(), "00:00");
  service.failPosition = true;  // a position that cannot be read counts as 0
  // With the service running but the position unreadable, the timer shows 00:00 rather than an old
  // value.
  service.playbackState = PlaybackState::Running;
  player.tmrPlayerTimer();
  EXPECT_EQ(player.lblTrTime(), "00:00");
}

TEST_F(PlaybackControllerTest, ASeekWaitsForTheReleaseAndPlaysOnFromThere) {
  Tracks(1);
  PlayRow(1);
  player.actPauseExecute();
  player.barPlayerMouseDown();
  // While the mouse is down, barPlayerChange moves only the bar; no seek is sent until the
  // release.
  player.barPlayerChange(100);
  service.trackPosition = 5;
  player.tmrPlayerTimer();  // the timer does not fight the drag
  EXPECT_EQ(player.barPlayerPosition(), 100);
  service.takeCalls();
  player.barPlayerMouseUp();
  // The release stops, seeks to the bar's value and runs, so a seek resumes playing even though
  // the track was paused.
  EXPECT_EQ(service.takeCalls(), (Strings{"stop", "position 100", "run"}));
  EXPECT_TRUE(dialogs.shown().empty());
  // Playing on that fails is said.
  service.failRun = true;
  player.barPlayerMouseDown();
  player.barPlayerMouseUp();
  // With failRun set, the run after the seek fails and one error message naming the file is shown.
  EXPECT_EQ(dialogs.texts(DialogKind::Error), Strings{"Cannot play file \"" + paths[0] + "\"."});
  player.barPlayerMouseUp();  // a release without a press does nothing
  EXPECT_EQ(dialogs.texts(DialogKind::Error).size(), 1u);
}

TEST_F(PlaybackControllerTest, TheSeekRangeComesFromTheDuration) {
  Tracks(2);
  service.trackDuration = 90.4;
  PlayRow(1);
  // A duration of 90.4 gives a bar maximum of 90; 240.6 below gives 241, so the maximum is the
  // duration rounded to the nearest second.
  EXPECT_EQ(player.barPlayerMax(), 90);
  service.trackDuration = 0.4;  // shorter than half a second: the maximum stays
  PlayRow(2);
  EXPECT_EQ(player.barPlayerMax(), 90);
  service.announceDuration(240.6);  // known only later
  EXPECT_EQ(player.barPlayerMax(), 241);
  service.failDuration = true;
  PlayRow(1);
  // A duration that cannot be read keeps the previous maximum, and the track still counts as
  // loaded.
  EXPECT_EQ(player.barPlayerMax(), 241);
  EXPECT_TRUE(player.loaded());
}

TEST(VolumeTest, AttenuationAndGainOfTheSlider) {
  struct Case {
    int volume;
    int attenuation;
  };
  // Slider values 0 to 10000 map to attenuations from -10000 to 0; values outside the range are
  // clamped, -5 giving -10000 and 12000 giving 0.
  for (const Case& c : {Case{0, -10000}, Case{100, -4989}, Case{1000, -2499}, Case{5000, -752},
                        Case{10000, 0}, Case{-5, -10000}, Case{12000, 0}})
    EXPECT_EQ(AttenuationOfVolume(c.volume), c.attenuation) << c.volume;
  EXPECT_DOUBLE_EQ(LinearGainOfAttenuation(0), 1.0);
  // These points fit a gain of 10 to the power attenuation / 2000: -2000 gives 10^-1 = 0.1, and
  // -10000 gives 10^-5.
  EXPECT_DOUBLE_EQ(LinearGainOfAttenuation(-2000), 0.1);
  EXPECT_NEAR(LinearGainOfAttenuation(-10000), 1e-5, 1e-12);
}

TEST_F(PlaybackControllerTest, VolumeStepsAndMute) {
  Tracks(1);
  player.barVolumeChange(9950);
  player.actVolUpExecute();
  // Volume up from 9950 stops at 10000; storedVolume follows the slider.
  EXPECT_EQ(player.barVolumePosition(), 10000);
  EXPECT_EQ(player.storedVolume(), 10000);
  player.barVolumeChange(50);
  player.actVolDownExecute();
  // Volume down from 50 stops at 0, and the service gets the attenuation of 0, which is -10000.
  EXPECT_EQ(player.barVolumePosition(), 0);
  EXPECT_EQ(service.attenuation, -10000);
  player.barVolumeChange(5000);
  service.takeCalls();
  player.actMuteExecute();
  EXPECT_TRUE(player.mute());
  // Muting sends -10000 at once without moving the slider.
  EXPECT_EQ(service.takeCalls(), Strings{"volume -10000"});
  player.actVolUpExecute();  // the slider moves, the sound does not
  EXPECT_EQ(player.barVolumePosition(), 5100);
  EXPECT_TRUE(service.takeCalls().empty());
  PlayRow(1);  // a new track plays at the stored (muted) volume
  EXPECT_EQ(service.takeCalls(),
            (Strings{"reset", "render " + paths[0], "volume -10000", "run"}));
  player.actMuteExecute();
  // Unmuting sends the attenuation of the slider as it stands now, 5100, not the 5000 it had when
  // mute was pressed.
  EXPECT_EQ(service.takeCalls(), Strings{"volume " + std::to_string(AttenuationOfVolume(5100))});
  EXPECT_EQ(player.storedVolume(), 5100);
}

TEST_F(PlaybackControllerTest, EachGridKeepsItsOwnYellowRow) {
  Tracks(2);
  TrackGrid& browser = tables.grid(GridId::Browser);
  ASSERT_TRUE(tables.FillRowFromItem(browser, 1, FileItem(paths[0])));
  player.PlayTrack(browser, 1);
  PlayRow(2);
  // Marking a row in the playlist does not clear the yellow row of the browser, so each grid keeps
  // its own.
  EXPECT_EQ(browser.appearance().rowTextColour(1), kYellow);
  EXPECT_EQ(Marked(), "2");
}

// --- shuffle ---------------------------------------------------------------------------------

class ShuffleTest : public PlaybackControllerTest {
 protected:
  // Follows the ends of tracks from the one playing: the track names in playing order, "stop"
  // where playing stopped.
  Strings PlayThrough(int ends) {
    // The first entry is the track already playing, so ends more track ends give ends + 1 entries.
    Strings order{Marked()};
    for (int i = 0; i < ends; ++i) {
      // Every end happens at a new tick count.
      ++ticks;
      service.takeCalls();
      service.finishTrack();
      // calls is read without draining it: a first call of "stop" means playing ended, anything
      // else means a new track started.
      order.push_back(service.calls.front() == "stop" ? "stop" : Marked());
    }
    return order;
  }
};

TEST_F(ShuffleTest, APassPlaysEveryPlayableRowOnceThenStopsOrStartsAnew) {
  for (bool repeat : {false, true}) {
    SCOPED_TRACE(repeat ? "repeat" : "no repeat");
    tables.ClearGrid(playlist);
    Tracks(5);
    std::filesystem::remove(paths[3]);  // "4" cannot play
    if (player.repeat() != repeat) player.actRepeatExecute();
    if (!player.shuffle()) player.actShuffleExecute();
    // ResetShufflePool starts a new pass over the playlist's rows.
    player.ResetShufflePool(playlist);
    Next();
    // Next picks the first track, so without repeat four ends give the other three tracks and then
    // "stop"; with repeat seven ends give two full passes of four.
    const Strings order = PlayThrough(repeat ? 7 : 4);
    const std::set<std::string> firstPass(order.begin(), order.begin() + 4);
    // The first four entries are one pass in some order; "4" never appears because its file is
    // gone.
    EXPECT_EQ(firstPass, (std::set<std::string>{"1", "2", "3", "5"})) << order[0];
    if (repeat) {
      const std::set<std::string> secondPass(order.begin() + 4, order.end());
      EXPECT_EQ(secondPass, (std::set<std::string>{"1", "2", "3", "5"}));
    } else {
      EXPECT_EQ(order.back(), "stop");
    }
  }
}

TEST_F(ShuffleTest, TheSameTicksGiveTheSameOrder) {
  Strings orders[2];
  for (Strings& order : orders) {
    tables.ClearGrid(playlist);
    Tracks(6);
    // Setting ticks to 7 before each run gives both runs the same seed.
    ticks = 7;
    if (!player.shuffle()) player.actShuffleExecute();
    player.ResetShufflePool(playlist);
    Next();
    order = PlayThrough(5);
  }
  EXPECT_EQ(orders[0], orders[1]);
  // The first pick is entry MrngRange(0, 6) of the pool, seeded by the tick count.
  Mrng mrng;
  mrng.MrngSeed(7);
  // The pool holds the six rows in row order, so the picked index i names track i + 1.
  EXPECT_EQ(orders[0][0], std::to_string(mrng.MrngRange(0, 6) + 1));
}

TEST_F(ShuffleTest, PreviousWalksBackThroughThePassAndNextForwardAgain) {
  Tracks(5);
  player.actShuffleExecute();
  Next();
  const Strings played = PlayThrough(2);  // three tracks of the pass
  Previous();
  EXPECT_EQ(Marked(), played[1]);
  Previous();
  EXPECT_EQ(Marked(), played[0]);
  service.takeCalls();
  Previous();  // the first of the pass, Repeat off: stop
  EXPECT_EQ(service.takeCalls(), (Strings{"stop", "position 0"}));
  // After walking back, Next replays the pass's history forward before making any new pick.
  Next();
  EXPECT_EQ(Marked(), played[1]);
  Next();
  EXPECT_EQ(Marked(), played[2]);
  Next();  // a new pick
  // The history holds the three tracks played before plus the one new pick.
  EXPECT_EQ(player.shufflePass().history().size(), 4u);
}

TEST_F(ShuffleTest, AGridWithoutPlayableRowsEndsWithNothingPlayed) {
  Tracks(3);
  RemoveAllFiles();
  player.actRepeatExecute();
  player.actShuffleExecute();
  service.takeCalls();
  Next();
  // With no playable row, shuffle with repeat makes no service call at all rather than looping
  // over the grid.
  EXPECT_TRUE(service.takeCalls().empty());
}

}  // namespace
