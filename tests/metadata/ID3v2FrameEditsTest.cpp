/*
 * Checks how ApplyFrameEdits and ApplyUserTextEdits rewrite a list of ID3v2 frames in place. Each
 * case builds frames with small helpers that lay out Latin-1 text, comment and TXXX payloads,
 * applies one edit keyed by slot or by description, and compares the whole resulting list. Any
 * frame that is moved, added or lost besides the edited one therefore fails the case. The slot
 * numbers used here pick the title (0), artist (1), year (4), genre (5) and comment (6).
 */
#include "metadata/ID3v2FrameEdits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// The payload is encoding byte 0 (Latin-1) and then the text, with no terminator; the middle field
// is the frame flags, left at 0.
ID3v2Frame Text(std::string id, std::string latin1) { return {std::move(id), 0, "\0"s + latin1}; }
ID3v2Frame Comment(std::string description, std::string text, std::string language = "eng") {
  // Comment payload: encoding byte 0, a three-letter language, the description ended by a zero,
  // then the text.
  return {"COMM", 0, "\0"s + language + description + "\0"s + text};
}

struct EditCase {
  const char* name;
  ID3v2FrameList before;
  std::size_t slot;
  std::string text;
  ID3v2FrameList after;
};

TEST(ID3v2FrameEdits, AnEditChangesItsFrameAndNothingElse) {
  // The picture appears in most cases to show that frames outside the edited slot keep their place
  // and bytes.
  const ID3v2Frame picture{"APIC", 0, "\0image/png\0\x03\0\x89PNG"s};
  // The comment slot replaces an undescribed comment when one exists, the last one if there are
  // several. Only when there is none does it fall back to the last described one, keeping that
  // frame's description.
  const ID3v2Frame norm = Comment("iTunNORM", " 0000 1111");
  // A cleared comment stays as an empty frame while described ones remain, so that none of them
  // shows in its place; alone, it is removed. A comment with the grouping flag 0x0020 keeps its
  // group byte, and one too short to hold that byte is replaced by a plain comment with flags 0.
  const ID3v2Frame gap = Comment("iTunPGAP", "0");
  // Beyond in-place replacement: a duplicate id is dropped, a new artist goes after the title and
  // before TALB, and an empty text removes the frame. Text outside Latin-1 such as U+03A9 is
  // written as encoding 1 with an FF FE mark and the bytes A9 03. A year of 2020-05-01T20:15
  // splits into TYER 2020, TDAT 0105 (day then month) and TIME 2015, while a bare year leaves TDAT
  // alone.
  const std::vector<EditCase> cases = {
      {"a title replaced where it stood",
       {Text("TRCK", "5/12"), Text("TIT2", "Old"), picture}, 0, "New",
       {Text("TRCK", "5/12"), Text("TIT2", "New"), picture}},
      {"a second frame of the id goes",
       {Text("TIT2", "One"), picture, Text("TIT2", "Two")}, 0, "New",
       {Text("TIT2", "New"), picture}},
      {"a new frame after the slots before it",
       {Text("TIT2", "T"), Text("TALB", "Al"), picture}, 1, "Ar",
       {Text("TIT2", "T"), Text("TPE1", "Ar"), Text("TALB", "Al"), picture}},
      {"a new frame first when no slot comes before it", {picture}, 0, "T",
       {Text("TIT2", "T"), picture}},
      {"a cleared text removes its frame", {Text("TIT2", "T"), picture, Text("TPE1", "A")}, 1, "",
       {Text("TIT2", "T"), picture}},
      {"a wide text in UTF-16", {}, 0, "\xCE\xA9", {{"TIT2", 0, "\x01\xFF\xFE\xA9\x03"s}}},
      {"the comment without a description is the one replaced",
       {norm, Comment("", "old", "deu"), gap}, 6, "new",
       {norm, Comment("", "new", "deu"), gap}},
      {"the last of several without a description",
       {Comment("", "first"), norm, Comment("", "second")}, 6, "new",
       {Comment("", "first"), norm, Comment("", "new")}},
      {"a comment where only described ones are: the last one, its description kept",
       {norm, gap}, 6, "new", {norm, Comment("iTunPGAP", "new")}},
      {"a cleared comment beside others stays empty, so none of them shows instead",
       {norm, Comment("", "old"), gap}, 6, "", {norm, Comment("", ""), gap}},
      {"a cleared comment alone goes", {Text("TIT2", "T"), Comment("", "old")}, 6, "",
       {Text("TIT2", "T")}},
      {"a new comment", {Text("TIT2", "T"), picture}, 6, "hi",
       {Text("TIT2", "T"), Comment("", "hi"), picture}},
      {"a year alone leaves the date",
       {Text("TYER", "1999"), Text("TDAT", "0105")}, 4, "2001",
       {Text("TYER", "2001"), Text("TDAT", "0105")}},
      {"a year with a date sets the date",
       {Text("TYER", "1999")}, 4, "2020-05-01",
       {Text("TYER", "2020"), Text("TDAT", "0105")}},
      {"and with a time the time", {}, 4, "2020-05-01T20:15",
       {Text("TYER", "2020"), Text("TDAT", "0105"), Text("TIME", "2015")}},
      {"a genre is written as its name", {Text("TCON", "(13)")}, 5, "Rock", {Text("TCON", "Rock")}},
      {"a grouped comment keeps its group", {{"COMM", 0x0020, "\x07\0eng\0old"s}}, 6, "new",
       {{"COMM", 0x0020, "\x07\0eng\0new"s}}},
      {"a comment shorter than its flag data", {{"COMM", 0x0020, ""}}, 6, "new",
       {Comment("", "new")}},
  };
  for (const EditCase& c : cases) {
    // Adds the case name to every failure reported in this iteration.
    SCOPED_TRACE(c.name);
    ID3v2FrameList frames = c.before;
    ID3v2FrameEdits edits;
    // Only this slot is set; the other slots of a fresh ID3v2FrameEdits must leave their frames
    // untouched.
    edits[c.slot] = c.text;
    ApplyFrameEdits(frames, edits);
    EXPECT_EQ(frames, c.after);
  }
}

TEST(ID3v2FrameEdits, NoEditNoChange) {
  // TCON holds only references, which a genre edit would rewrite as a name; with no edits even
  // that stays as stored.
  const ID3v2FrameList before = {Text("TRCK", "5/12"), Text("TCON", "(17)(6)"), Comment("x", "y")};
  ID3v2FrameList frames = before;
  ApplyFrameEdits(frames, ID3v2FrameEdits{});
  EXPECT_EQ(frames, before);
}

}  // namespace

namespace {

// TXXX payload: encoding 0, the description ended by a zero, then the value.
ID3v2Frame UserText(const std::string& description, const std::string& value) {
  return {"TXXX", 0, "\0"s + description + "\0"s + value};
}

TEST(ID3v2FrameEdits, UserTextsAreSetByTheirDescriptionAndNothingElseChanges) {
  const ID3v2Frame title = Text("TIT2", "Song");
  const ID3v2Frame other = UserText("MusicBrainz Album Id", "1234");
  const UserTextEdits gain = {{"REPLAYGAIN_TRACK_GAIN", "-3.20 dB"}};
  struct Case {
    const char* what;
    ID3v2FrameList before;
    UserTextEdits edits;
    ID3v2FrameList after;
  };
  // A description is matched regardless of case, and the frame takes the edit's spelling. Of
  // duplicates one is left, in the first position; a new frame is appended last; an empty value
  // removes the frame.
  const std::vector<Case> cases = {
      {"new: last", {title, other}, gain, {title, other, UserText("REPLAYGAIN_TRACK_GAIN", "-3.20 dB")}},
      {"replaced where it stood, whatever its case",
       {UserText("replaygain_track_gain", "+1.00 dB"), title},
       gain,
       {UserText("REPLAYGAIN_TRACK_GAIN", "-3.20 dB"), title}},
      {"twice: one left, in the first place",
       {title, UserText("REPLAYGAIN_TRACK_GAIN", "1"), other, UserText("ReplayGain_Track_Gain", "2")},
       gain,
       {title, UserText("REPLAYGAIN_TRACK_GAIN", "-3.20 dB"), other}},
      {"an empty value removes it",
       {UserText("REPLAYGAIN_TRACK_GAIN", "1"), other},
       {{"REPLAYGAIN_TRACK_GAIN", ""}},
       {other}},
  };
  for (const Case& c : cases) {
    ID3v2FrameList frames = c.before;
    ApplyUserTextEdits(frames, c.edits);
    EXPECT_EQ(frames, c.after) << c.what;
  }
}

}  // namespace
