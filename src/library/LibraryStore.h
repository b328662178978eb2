#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "library/SqliteDatabase.h"
#include "library/StoredTrack.h"
#include "loudness/LoudnessMeasure.h"
#include "platform/FileSystem.h"
#include "platform/WriterLock.h"

// The library kept between runs: one SQLite file (library.sqlite in the per-user data folder)
// with a row per file the scan found. Only the program holding the writer lock beside it
// (".lock") writes it; another one running at the same time reads it and writes nothing.
//
// Opening never asks and never fails: a file that cannot be read, is damaged or was written by
// a newer version is moved aside (".damaged", then ".damaged.1", ...) and an empty store made
// in its place, with one line for the status text saying so.
class LibraryStore {
 public:
  // The version of the tables this program writes (PRAGMA user_version).
  static constexpr std::int64_t kSchemaVersion = 2;

  struct Opened {
    std::unique_ptr<LibraryStore> store;
    std::vector<StoredTrack> rows;  // every stored row, in the order they were first found
    std::string status;             // empty when all went as expected
  };
  // Opens the store at path, making it (its folder and its lock) when missing, and loads its rows.
  static Opened open(const std::string& path);

  ~LibraryStore();
  LibraryStore(const LibraryStore&) = delete;
  LibraryStore& operator=(const LibraryStore&) = delete;

  const std::string& path() const { return path_; }
  // False for a second instance: it reads and leaves the writing to the first.
  bool writable() const { return lock_ != nullptr; }
  // Every row, in the order they were first found; false when the file cannot be read.
  bool loadAll(std::vector<StoredTrack>& rows);
  // Writes one batch in one transaction; false (nothing written) when read-only or on an error.
  bool apply(const LibraryChanges& changes);
  const std::string& error() const { return db_.error(); }

  // The loudness kept for the file with this stamp: a measure or "cannot be decoded".
  std::optional<Loudness> recallLoudness(const std::string& path,
                                         const platform::FileStamp& stamp);
  // Keeps a file's loudness for its stamp, replacing what was kept for that path; false when
  // read-only or on an error.
  bool keepLoudness(const std::string& path, const platform::FileStamp& stamp,
                    const Loudness& result);

 private:
  LibraryStore(std::string path, std::unique_ptr<platform::WriterLock> lock);
  // Opens the file as this instance may (writing: brings its tables up to date).
  bool openFile();
  bool upgrade();
  bool prepareWrites();
  bool writeBatch(const LibraryChanges& changes);

  std::string path_;
  std::unique_ptr<platform::WriterLock> lock_;
  library_sql::Database db_;
  library_sql::Statement upsert_;
  library_sql::Statement remove_;
  library_sql::Statement keepLoudness_;
  library_sql::Statement recallLoudness_;  // prepared at its first use (a reader has no writes)
};

// The status line after a damaged store was set aside.
inline constexpr char kStoreRebuiltStatus[] =
    "The library store could not be read and was set aside; the library is scanned anew.";
// The status line of a second instance whose store cannot be read (the first one writes it).
inline constexpr char kStoreUnreadableStatus[] =
    "The library store cannot be read; the library is scanned without it.";
