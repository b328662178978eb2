/*
 * Implements the test playback service. Each control call appends a short text to `calls` and
 * updates the state fields the test reads back. The failure switches turn a step's result into
 * false or nullopt. The three event methods forward to the events object given by setEvents and do
 * nothing while none is set.
 */
#include "support/ScriptedPlayback.h"

#include <cmath>
#include <utility>

namespace {

// Rounds to the nearest whole second, halves away from zero, so setPosition(12.4) records
// "position 12" and 12.5 records "position 13".
std::string Seconds(double seconds) { return std::to_string(std::lround(seconds)); }

}  // namespace

void ScriptedPlayback::finishTrack() {
  playbackState = PlaybackState::Stopped;
  if (events_) events_->endOfStream();
}

void ScriptedPlayback::failLate() {
  playbackState = PlaybackState::Stopped;
  if (events_) events_->playbackFailed();
}

void ScriptedPlayback::announceDuration(double seconds) {
  if (events_) events_->durationKnown(seconds);
}

std::vector<std::string> ScriptedPlayback::takeCalls() { return std::exchange(calls, {}); }

void ScriptedPlayback::reset() {
  calls.push_back("reset");
  playbackState = PlaybackState::Stopped;
  trackPosition = 0;
}

bool ScriptedPlayback::renderFile(const std::string& path) {
  calls.push_back("render " + path);
  // The call is recorded first, so a failed render still shows up in `calls`; it fails when
  // failRender is set or the path is in `unplayable`.
  return !failRender && !unplayable.contains(path);
}

bool ScriptedPlayback::run() {
  calls.push_back("run");
  if (failRun) return false;
  playbackState = PlaybackState::Running;
  return true;
}

bool ScriptedPlayback::pause() {
  calls.push_back("pause");
  playbackState = PlaybackState::Paused;
  return true;
}

bool ScriptedPlayback::stop() {
  calls.push_back("stop");
  playbackState = PlaybackState::Stopped;
  return true;
}

std::optional<double> ScriptedPlayback::duration() {
  if (failDuration) return std::nullopt;
  return trackDuration;
}

std::optional<double> ScriptedPlayback::position() {
  if (failPosition) return std::nullopt;
  return trackPosition;
}

bool ScriptedPlayback::setPosition(double seconds) {
  calls.push_back("position " + Seconds(seconds));
  trackPosition = seconds;
  return true;
}

void ScriptedPlayback::setVolume(int hundredthsOfDecibel) {
  calls.push_back("volume " + std::to_string(hundredthsOfDecibel));
  attenuation = hundredthsOfDecibel;
}
