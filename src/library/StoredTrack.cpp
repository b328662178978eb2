#include "library/StoredTrack.h"

#include "platform/PathParts.h"

StoredTrack ReadStoredTrack(TMPEGaudio& analyser, const std::string& path,
                            const platform::FileStamp& stamp) {
  StoredTrack track;
  track.path = path;
  track.size = stamp.size;
  track.modifiedNs = stamp.modifiedNs;
  // An MP3 file's record holds the size as reading it found it, as a scan shows it.
  if (UpperExtension(path) == "MP3")
    ReadTrackInfo(analyser, path, track.info);
  else
    track.info.size = stamp.size;
  return track;
}
