#pragma once

#include <string>

#include "compile/CompilationTrack.h"
#include "metadata/TagWriteResult.h"
#include "platform/FileSystem.h"

// Gives the copy at path the track number "position/total" and album as its album; its other
// texts and frames stay as they were, and so do the times it took from its source (source:
// where they are taken from again after the write). The tag writer replaces the file in one
// step, so on any failure the copy keeps its old tag. Only ever for a compilation's copies: a
// source is never retagged.
TagWriteResult RetagCopy(platform::FileSystem& fs, const std::string& path, int position, int total,
                         const std::string& album, const std::string& source);

// Gives a levelled copy "TXXX" frames REPLAYGAIN_TRACK_GAIN ("-3.20 dB") and
// REPLAYGAIN_TRACK_PEAK ("0.987654") for what remains after levelling, so that players which
// honour them add only the rest; the same way as RetagCopy otherwise.
TagWriteResult TagReplayGain(platform::FileSystem& fs, const std::string& path,
                             const ReplayGainValues& values, const std::string& source);
