#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "tracks/PlaylistEntry.h"
#include "tracks/PlaylistParser.h"

// ---- reading (M3U and PLS alike) ----

struct PlaylistReadResult {
  std::vector<PlaylistEntry> entries;  // the track lines whose file exists, in order
  int missing = 0;                     // track lines whose file does not exist
  std::optional<std::string> error;    // set when the file exists but cannot be read
  // The paths of the track lines whose file does not exist, in order, as UTF-8.
  std::vector<std::string> missingFiles;
  int webAddresses = 0;  // entries that are web addresses (streams), not files
};

// The entries of the playlist file whose file exists, and the others counted: the lines are
// parsed into entries (PlaylistParser), then each entry's file is looked for once
// (ResolvePlaylistEntries). Names are UTF-8, whatever the
// file's encoding (PlaylistTextLines); a path keeps the bytes that found its file. A
// path that does not exist yields nothing. A file that cannot be read, is larger than
// kMaxPlaylistFileSize, or holds zero characters and no entry (text in an encoding
// that is not read), yields the error text and no entry.
PlaylistReadResult ReadPlaylistFile(const std::string& path,
                                    platform::FileSystem& fs = platform::localFileSystem());

struct RawPlaylistRead {
  std::vector<RawPlaylistEntry> entries;  // every entry the lines name, in order
  std::optional<std::string> error;       // as ReadPlaylistFile's
};

// The entries the lines of the playlist file name, before any file is looked for; the errors of
// ReadPlaylistFile. For a reader that needs every entry in its place, missing ones included.
RawPlaylistRead ReadRawPlaylistFile(const std::string& path,
                                    platform::FileSystem& fs = platform::localFileSystem());

// Files larger than this are refused unread: a playlist of ten thousand tracks is a few
// megabytes, and a large file of another kind must not be read to its end.
inline constexpr std::int64_t kMaxPlaylistFileSize = 64 * 1024 * 1024;

// Lines longer than this are skipped: no path is that long, and a binary file
// must not grow one line without bound.
inline constexpr std::size_t kMaxPlaylistLine = 64 * 1024;

// The full path a track line names as it stands: the line itself when it begins
// with "/", else the line in the playlist's folder ("./" in front names that
// folder). The reader takes this path when its file exists.
std::string LiteralTrackPath(std::string_view line, const std::string& playlistPath);

// The full path a track line names when read the lenient way, which the reader
// takes when the literal path names no file: a PLS key ("File1=") is dropped, and
// lines written on Windows ("\" separators, "C:\" in front) are read with "/"
// and without the drive letter. A letter and a colon without a separator after
// them begin a name, not a drive.
std::string ResolveTrackLine(std::string_view line, const std::string& playlistPath);

// ---- writing M3U ----

struct M3UEntry {
  std::string trackName;
  std::string path;       // full path
  double duration = 0.0;  // seconds
};

// How a track's path is written: relative when the track lies in the playlist's
// folder or below it, else in full. A relative path that a reader could take for
// another kind of line (a "#" line, a PLS key or title, a file address, a drive or
// a root) gets "./" in front, so that it is read as this path and no other. A path
// that is not UTF-8 is written as its file address ("file:///music/Bj%F6rk.mp3").
std::string M3UTrackPath(const std::string& playlistPath, const std::string& trackPath);

// A path relative to the playlist's folder as its track line: "./" in front when a reader could
// take it for another kind of line.
std::string M3URelativeTrackLine(std::string_view relative);

// A name or path as one line of an M3U file: a CR or LF inside becomes a blank.
std::string M3UOneLine(std::string_view text);

// The bytes of an M3U file for the entries, UTF-8, lines ended by CR LF. A CR or LF
// inside a name or path becomes a blank: a file of one path per line cannot hold
// it, so such a track is missing when the file is read back.
std::string ComposeM3U(const std::string& playlistPath, const std::vector<M3UEntry>& entries);

// Writes bytes to a temporary file beside path and renames it over path, so a
// failure at any point leaves the old file as it was. False on failure.
bool ReplaceFileContents(const std::string& path, std::string_view bytes,
                         platform::FileSystem& fs = platform::localFileSystem());

// The texts of the error box for files that cannot be read or written.
std::string ReadErrorText(const std::string& path);
std::string WriteErrorText(const std::string& path);
// The question before a save dialog's file replaces one of that name.
std::string ReplaceQuestion(const std::string& path);

// The information shown after entries of a playlist file were skipped because their file
// does not exist: how many, and their paths (kMaxListedFiles of them, then how many more);
// "\r\n" is the box's line break.
std::string MissingFilesMessage(const std::vector<std::string>& missingFiles);
// The line telling that entries were web addresses (streams), not files, and were skipped.
std::string WebAddressesMessage(int webAddresses);
// The information after entries were skipped: the missing files, then the web addresses, each
// when there are any.
std::string SkippedEntriesMessage(const std::vector<std::string>& missingFiles, int webAddresses);
