// The lists a compilation writes beside its copies, for tracks of any names and file names on
// every target: the M3U8 playlist, read back by our own playlist reader, names every copy in
// order, by its path on the disc; the track list is written too.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "compile/CompilationExtras.h"
#include "compile/CompilationM3u8.h"
#include "compile/DiscCopies.h"
#include "compile/TrackListHtml.h"
#include "metadata/TextCodec.h"
#include "platform/MemoryFileSystem.h"
#include "tracks/PlaylistFile.h"

namespace {

constexpr char kFolder[] = "/disc/Mix";

// Tracks from the input: a file name, then a track name, alternately, separated by NUL. Track
// names are UTF-8 as the playlist gives them; file names are any bytes, of MP3 files (a
// playlist lists nothing else).
std::vector<CompilationTrack> Tracks(const std::string& text) {
  std::vector<CompilationTrack> tracks;
  std::vector<std::string> parts;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
    tracks.push_back({"/music/" + parts[i] + ".mp3", SanitizeUtf8(parts[i + 1]), 1000, 1000 * static_cast<std::int64_t>(i)});
  return tracks;
}

void CheckReadBack(platform::MemoryFileSystem& fs, const std::string& list,
                   const std::vector<CompilationCopy>& copies, const std::string& target) {
  const PlaylistReadResult read = ReadPlaylistFile(list, fs);
  if (read.error) FailProperty("the playlist on " + target + " cannot be read: " + *read.error);
  if (read.missing != 0)
    FailProperty(std::to_string(read.missing) + " lines of the playlist on " + target +
                 " name no copy");
  for (std::size_t i = 0; i < copies.size(); ++i) {
    const std::string path = std::string(kFolder) + "/" + copies[i].relativePath;
    if (i >= read.entries.size() || read.entries[i].path != path)
      FailProperty("on " + target + " the copy " + Quoted(path) + " came back as " +
                   (i < read.entries.size() ? Quoted(read.entries[i].path) : "nothing"));
  }
  if (read.entries.size() != copies.size())
    FailProperty("on " + target + " the playlist names more files than were copied");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::vector<CompilationTrack> tracks = Tracks(InputBytes(data + 1, size - 1));
  if (tracks.empty()) return 0;
  for (const TargetProfile& profile : TargetProfiles()) {
    if (profile.target == CompilationTarget::AudioCd) continue;  // no files to list
    const DiscPlan plan = PlanDiscs(tracks, profile);
    if (plan.problem != PlanProblem::None) continue;
    const bool trackNames = (data[0] & 1) != 0;
    const std::vector<DiscCopies> discs = PlanCopies(tracks, plan, profile, false, trackNames);
    platform::MemoryFileSystem fs;
    fs.addFolder(kFolder);
    for (const DiscCopies& disc : discs)
      for (const CompilationCopy& copy : disc.copies)
        fs.addFile(std::string(kFolder) + "/" + copy.relativePath, "");
    CompilationOptions options;
    options.target = profile.target;
    options.m3u = options.tracklist = true;
    const std::vector<CompilationCopy>& copies = discs.front().copies;
    const ExtrasOutcome written = WriteCompilationExtras(fs, kFolder, "Mix", copies, options);
    if (!written.notWritten.empty())
      FailProperty("on " + std::string(profile.caption) + " " + Quoted(written.notWritten[0]) +
                   " was not written");
    CheckReadBack(fs, std::string(kFolder) + "/" + CompilationM3u8Name(kFolder, profile), copies,
                  std::string(profile.caption));
  }
  return 0;
}
