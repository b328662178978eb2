#include "compile/AudioCdImage.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <thread>

#include "compile/AudioCdLayout.h"
#include "compile/CdrdaoToc.h"
#include "compile/CompilationNames.h"
#include "compile/CueSheet.h"
#include "loudness/CdAudio.h"
#include "metadata/MPEGaudio.h"
#include "metadata/TrackInfo.h"
#include "platform/PathParts.h"
#include "platform/WorkQueue.h"

namespace {

constexpr char kTempSuffix[] = ".part";
constexpr std::int64_t kSheetsBytes = 1 << 20;  // room for the CUE and TOC files

// The CD-TEXT of a track: its tags' title and artist where its name was made of them, else its
// name (a name typed in the playlist wins) with the tags' artist.
CdImageTrack TrackText(platform::FileSystem& fs, const CompilationTrack& track) {
  TMPEGaudio analyser(fs);
  recMP3Info info;
  ReadTrackInfo(analyser, track.source, info);
  CdImageTrack text;
  text.performer = info.artist;
  const bool namedByTags =
      !info.title.empty() && (track.name.empty() || track.name == info.artist + " - " + info.title);
  if (namedByTags)
    text.title = info.title;
  else
    text.title = track.name.empty() ? RemoveExtension(SourceFileName(track.source)) : track.name;
  return text;
}

// The disc's performer: the one every track shares, else none.
std::string SharedPerformer(const std::vector<CdImageTrack>& tracks) {
  if (tracks.empty()) return {};
  const std::string& first = tracks.front().performer;
  for (const CdImageTrack& track : tracks)
    if (track.performer != first) return {};
  return first;
}

// The track's samples, little-endian, then silence up to a whole sector.
bool WriteTrack(platform::WriteFile& file, CdAudio& cd) {
  if constexpr (std::endian::native == std::endian::big)
    for (std::int16_t& sample : cd.samples)
      sample = static_cast<std::int16_t>(((sample & 0xFF) << 8) | ((sample >> 8) & 0xFF));
  const std::size_t bytes = cd.samples.size() * sizeof(std::int16_t);
  const auto padded = static_cast<std::size_t>(SectorsOfSamples(cd.stereoSamples()) *
                                               kCdSectorBytes);
  const std::vector<char> silence(padded - bytes, 0);
  return file.write(cd.samples.data(), bytes) && file.write(silence.data(), silence.size());
}

enum class DecodeStop { Done, Failed, NotWritten, Cancelled };

// Decodes the tracks on every core, a few ahead of the one written, and hands each to `write` on
// this thread in order. `at` is the track it stopped at.
DecodeStop DecodeInOrder(platform::FileSystem& fs, const std::vector<CompilationTrack>& tracks,
                         const ImageProgress& progress,
                         const std::function<bool(std::size_t, CdAudio&)>& write,
                         std::size_t& at) {
  const std::size_t workers = std::max(1u, std::thread::hardware_concurrency());
  platform::WorkQueue queue(workers);
  std::vector<std::shared_ptr<CdAudio>> ready(tracks.size());
  std::size_t started = 0;
  const auto startNext = [&] {
    const std::size_t i = started++;
    queue.start([&fs, &ready, i, source = tracks[i].source](platform::WorkQueue::Context& context) {
      auto cd = std::make_shared<CdAudio>();
      std::string bytes;
      if (platform::readWholeFile(fs, source, bytes))
        *cd = DecodeForCd(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
            [&context] { return context.cancelled(); });
      context.post([&ready, i, cd] { ready[i] = cd; });
    });
  };
  // Decoded tracks waiting to be written take memory: at most two per core run ahead.
  while (started < tracks.size() && started < 2 * workers) startNext();
  for (at = 0; at < tracks.size();) {
    if (progress.cancelled && progress.cancelled()) return DecodeStop::Cancelled;
    if (!ready[at]) {
      queue.waitForPosted(std::chrono::milliseconds(50));
      queue.drainPosted();
      continue;
    }
    const std::shared_ptr<CdAudio> cd = std::move(ready[at]);
    if (!cd->decoded) return DecodeStop::Failed;
    if (!write(at, *cd)) return DecodeStop::NotWritten;
    ++at;
    if (started < tracks.size()) startNext();
  }
  return DecodeStop::Done;
}

// A base no file of the image's names has yet: base, base1, base2, ...
std::string UnusedBase(platform::FileSystem& fs, const std::string& base) {
  const auto taken = [&fs](const std::string& b) {
    return fs.fileSize(b + ".bin") >= 0 || fs.fileSize(b + ".cue") >= 0 ||
           fs.fileSize(b + ".toc") >= 0;
  };
  std::string candidate = base;
  for (long long k = 1; taken(candidate); ++k) candidate = base + std::to_string(k);
  return candidate;
}

// Writes a file that did not exist under a temporary name, renamed once complete; nothing is
// left on a failure. Not flushed: the image is read on this machine, and a flush of the whole
// BIN would take longer than writing it.
bool WriteNewFile(platform::FileSystem& fs, const std::string& path,
                  const std::function<bool(platform::WriteFile&)>& write) {
  const std::string temp = path + kTempSuffix;
  const std::unique_ptr<platform::WriteFile> file = fs.createNewFile(temp);
  if (!file) return false;
  bool ok = write(*file);
  ok = file->close() && ok;
  if (ok && fs.rename(temp, path)) return true;
  fs.remove(temp);
  return false;
}

bool WriteText(platform::FileSystem& fs, const std::string& path, const std::string& text) {
  return WriteNewFile(fs, path, [&text](platform::WriteFile& file) {
    return file.write(text.data(), text.size());
  });
}

}  // namespace

std::int64_t PlannedImageBytes(const std::vector<CompilationTrack>& tracks) {
  std::int64_t bytes = 0;
  for (const CompilationTrack& track : tracks) bytes += TrackSectors(track) * kCdSectorBytes;
  return bytes;
}

AudioCdImageResult WriteAudioCdImage(platform::FileSystem& fs, const AudioCdImageRequest& request,
                                     const ImageProgress& progress) {
  AudioCdImageResult result;
  const std::string base = UnusedBase(fs, request.base);
  const std::string bin = base + ".bin";
  if (fs.freeSpace(FolderPart(base)) < PlannedImageBytes(request.tracks) + kSheetsBytes) {
    result.outcome = ImageOutcome::NotEnoughSpace;
    result.failed = bin;
    return result;
  }
  CdImageLayout& layout = result.layout;
  layout.title = request.title;
  layout.binName = FileNamePart(bin);
  layout.gap = request.gap;
  for (const CompilationTrack& track : request.tracks) layout.tracks.push_back(TrackText(fs, track));
  layout.performer = SharedPerformer(layout.tracks);

  DecodeStop stop = DecodeStop::Done;
  std::size_t at = 0;
  const bool binWritten = WriteNewFile(fs, bin, [&](platform::WriteFile& file) {
    stop = DecodeInOrder(fs, request.tracks, progress, [&](std::size_t i, CdAudio& cd) {
      layout.tracks[i].sectors = SectorsOfSamples(cd.stereoSamples());
      if (!WriteTrack(file, cd)) return false;
      if (progress.trackWritten) progress.trackWritten(i);
      return true;
    }, at);
    return stop == DecodeStop::Done;
  });
  if (!binWritten) {
    result.outcome = stop == DecodeStop::Cancelled ? ImageOutcome::Cancelled
                     : stop == DecodeStop::Failed  ? ImageOutcome::CannotDecode
                                                   : ImageOutcome::CannotWrite;
    result.failed = stop == DecodeStop::Failed ? request.tracks[at].source : bin;
    return result;
  }
  const std::string cue = base + ".cue";
  const std::string toc = base + ".toc";
  for (const auto& [path, text] : {std::pair{cue, CueSheetText(layout)},
                                   std::pair{toc, CdrdaoTocText(layout)}}) {
    if (!WriteText(fs, path, text)) {
      for (const std::string& written : {bin, cue}) fs.remove(written);
      result.outcome = ImageOutcome::CannotWrite;
      result.failed = path;
      return result;
    }
  }
  result.files = {bin, cue, toc};
  return result;
}
