#pragma once

#include <cstddef>
#include <cstdint>

#include "compile/CompilationTargets.h"
#include "compile/CompilationTrack.h"

// The lists a compilation writes inside each disc's folder, which its image holds too.
struct DiscLists {
  bool m3u = false;
  bool tracklist = false;
};

// What the ISO 9660 + Joliet + Rock Ridge image of one data disc's folder takes, worked out
// track by track from what the plan knows, without reading a file: each file in whole sectors,
// the lists inside sized from the tracks, and the file system's own structures (system area,
// volume descriptors, path tables, both trees' directories, Rock Ridge's continuation areas, a
// folder per profile.folderFiles files) as the image writer lays them out, plus its padding.
// Names are not known yet, so each counts the longest its track's copy can get: the position
// prefix of the playlist's count, and the longer of the file name and the track name, within
// the profile's length. The count is never below what the image writer or `genisoimage -J -r`
// makes of the folder (a few sectors of margin cover where the two differ).
class DiscImageSize {
 public:
  // trackCount: the tracks of the whole playlist, whose digits the copies' numbers take at most.
  DiscImageSize(const TargetProfile& profile, const DiscLists& lists, std::size_t trackCount);

  void add(const CompilationTrack& track);
  // The image's bytes: whole sectors.
  std::int64_t bytes() const;
  // The image's bytes with one track more, leaving this one as it is.
  std::int64_t bytesWith(const CompilationTrack& track) const;

 private:
  // The records of one directory in one tree, packed into sectors as the writer does: a record
  // never crosses a sector's end.
  struct Directory {
    std::int64_t sectors = 1;
    std::int64_t fill = 0;
    void add(std::int64_t record);
  };
  // One folder of the image: its records in both trees and its Rock Ridge continuation bytes.
  struct Folder {
    Directory iso, joliet;
    std::int64_t continuation = 0;
    std::int64_t sectors() const;
  };

  Folder NewFolder() const;
  void AddName(Folder& folder, std::int64_t units, std::int64_t bytes) const;
  std::int64_t ListSectors() const;
  std::int64_t PathTableSectors() const;

  std::int64_t nameUnits_;    // 0: no limit
  std::int64_t folderFiles_;  // 0: no subfolders
  DiscLists lists_;
  std::int64_t prefixUnits_;  // "01 ": the widest position number and its blank
  std::int64_t trackListFrame_ = 0;
  std::int64_t files_ = 0;
  std::int64_t fileSectors_ = 0;
  std::int64_t m3uBytes_ = 0;
  std::int64_t rowBytes_ = 0;
  Folder root_;
  Folder current_;                   // the folder the next file goes into
  std::int64_t closedSectors_ = 0;   // the full folders before it
  std::int64_t folders_ = 1;         // the root and each subfolder
};
