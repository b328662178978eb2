#pragma once

#include <functional>
#include <string>
#include <vector>

#include "compile/CdImageLayout.h"
#include "compile/CompilationOptions.h"
#include "compile/CompilationTrack.h"
#include "platform/FileSystem.h"

// An Audio CD image to write: base + ".bin", ".cue" and ".toc", of these tracks in order.
struct AudioCdImageRequest {
  std::string base{};   // full path without extension, beside the compilation folder
  std::string title{};  // the disc's CD-TEXT title
  AudioGap gap = AudioGap::TwoSeconds;
  std::vector<CompilationTrack> tracks{};
};

enum class ImageOutcome {
  Written,
  NotEnoughSpace,  // nothing written
  CannotDecode,    // `failed` names the source; nothing left behind
  CannotWrite,     // `failed` names the file; nothing left behind
  Cancelled,       // nothing left behind
};

struct AudioCdImageResult {
  ImageOutcome outcome = ImageOutcome::Written;
  std::string failed{};
  std::vector<std::string> files;  // written: the BIN, the CUE, the TOC
  CdImageLayout layout;            // as the sheets describe it
};

// Sees the image's progress on the writing thread: a track was written (0-based), and whether
// to stop.
struct ImageProgress {
  std::function<void(std::size_t)> trackWritten;
  std::function<bool()> cancelled;
};

// The bytes the image's BIN is planned to take: each track's sectors as the plan counts them.
std::int64_t PlannedImageBytes(const std::vector<CompilationTrack>& tracks);

// Decodes the tracks to CD audio on every core (see DecodeForCd) and writes them one after the
// other, each padded with silence to whole sectors, into the BIN as 16-bit little-endian
// stereo; then the CUE sheet and the cdrdao TOC of it, with CD-TEXT from the tracks' tags (their
// title and artist) or their names. The free space is checked first; each file is written under
// a temporary name and renamed when complete, so a failure or cancel leaves none of them.
AudioCdImageResult WriteAudioCdImage(platform::FileSystem& fs, const AudioCdImageRequest& request,
                                     const ImageProgress& progress = {});
