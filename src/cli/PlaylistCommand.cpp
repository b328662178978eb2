/*
 * Prints what the playlist reader makes of one file: after the file check and read, each entry as
 * name and path, then the number of missing entries and, only when there are any, the number of
 * web addresses.
 */
#include "cli/PlaylistCommand.h"

#include <vector>

#include "cli/FileArgument.h"
#include "metadata/LegacyText.h"
#include "tracks/PlaylistFile.h"

int RunPlaylistCommand(const std::string& file, std::ostream& out, std::ostream& err,
                       platform::FileSystem& fs) {
  if (!CheckFileArgument(file, err, fs)) return 1;
  const PlaylistReadResult result = ReadPlaylistFile(file, fs);
  if (result.error) {
    err << "songloom-cli: " << *result.error << "\n";
    return 1;
  }
  for (const PlaylistEntry& entry : result.entries)
    out << entry.name << "|" << PathAsUtf8(entry.path) << "\n";
  out << "missing: " << result.missing << "\n";
  if (result.webAddresses > 0) out << "web addresses: " << result.webAddresses << "\n";
  return 0;
}
