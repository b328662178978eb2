/*
 * Tests LibraryStore, the SQLite file that keeps library rows and loudness results between runs.
 * LibraryStore::open returns the loaded rows, a status line and the store. Only an opener that
 * gets the lock file beside the store may write; the others read. The tests cover row order across
 * applies, the header's schema version and write-ahead log, and damaged files being set aside
 * under the first free name and made anew. They also check that readers leave damage and absence
 * alone, that loudness is kept per file stamp, and that a first-version store gains the loudness
 * table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "library/LibraryStore.h"
#include "library/SqliteDatabase.h"
#include "support/TempDir.h"

namespace {

// Sets every field, with the tags fixed and info.size following size, so a trip through the store
// can be checked field by field.
StoredTrack Track(const std::string& path, const std::string& title, std::int64_t size = 1000) {
  StoredTrack track;
  track.path = path;
  track.size = size;
  // This nanosecond time is far past 2^53, so it only comes back exact if it is kept as a 64-bit
  // integer.
  track.modifiedNs = 1'700'000'000'123'456'789;
  // The fields are in the order Texts prints them: duration, bitrate, size, then the six text
  // fields.
  track.info = {183.5, 192, size, title, "Artist", "Album", "1999", "Rock", "Note"};
  return track;
}

// The fields that tell rows apart, for comparing lists in one line.
std::vector<std::string> Texts(const std::vector<StoredTrack>& rows) {
  std::vector<std::string> texts;
  for (const StoredTrack& t : rows)
    texts.push_back(t.path + "|" + std::to_string(t.size) + "|" + std::to_string(t.modifiedNs) +
                    "|" + std::to_string(t.info.duration) + "|" + std::to_string(t.info.bitrate) +
                    "|" + std::to_string(t.info.size) + "|" + t.info.title + "|" + t.info.artist +
                    "|" + t.info.album + "|" + t.info.year + "|" + t.info.genre + "|" +
                    t.info.comment);
  return texts;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // The file is truncated first, so it holds exactly these bytes.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A store of `count` rows, closed.
void MakeStore(const std::string& path, int count) {
  LibraryChanges changes;
  for (int i = 0; i < count; ++i)
    changes.upserts.push_back(
        Track("/music/" + std::to_string(i) + ".mp3", "T" + std::to_string(i)));
  // The returned Opened is a temporary, so the store it holds is let go at the end of this
  // statement, which is what closes it.
  ASSERT_TRUE(LibraryStore::open(path).store->apply(changes));
}

TEST(LibraryStoreTest, BatchesComeBackWholeInTheOrderRowsWereFirstFound) {
  TempDir dir;
  const std::string path = dir.file("library.sqlite");
  {
    LibraryStore::Opened opened = LibraryStore::open(path);
    EXPECT_TRUE(opened.rows.empty());
    EXPECT_EQ(opened.status, "");
    // The first opener of a new path gets a writable store.
    ASSERT_TRUE(opened.store->writable());
    LibraryStore& store = *opened.store;
    // Each apply takes upserts and then removals; the path and title with bytes beyond ASCII must
    // come back byte for byte.
    ASSERT_TRUE(store.apply(
        {{Track("/m/a.mp3", "A"), Track("/m/b.mp3", "B"), Track("/m/Bj\xf6rk.mp3", "Caf\xc3\xa9")},
         {}}));
    // b is rewritten with a new title and size, and a is removed.
    ASSERT_TRUE(store.apply({{Track("/m/b.mp3", "B2", 2000)}, {"/m/a.mp3"}}));
    // a comes back as a new row; removing a path that was never stored still succeeds.
    ASSERT_TRUE(store.apply({{Track("/m/a.mp3", "A")}, {"/m/none.mp3"}}));
  }
  const LibraryStore::Opened again = LibraryStore::open(path);
  EXPECT_EQ(again.status, "");
  // b keeps its first place even though it was rewritten, and a, found anew, comes last.
  EXPECT_EQ(Texts(again.rows),
            Texts({Track("/m/b.mp3", "B2", 2000), Track("/m/Bj\xf6rk.mp3", "Caf\xc3\xa9"),
                   Track("/m/a.mp3", "A")}));
}

// The version sits at byte 60 of the file's header; journal in WAL mode.
TEST(LibraryStoreTest, ANewStoreHasTheSchemaVersionAndAWriteAheadLog) {
  TempDir dir;
  const std::string path = dir.file("library.sqlite");
  LibraryStore::Opened opened = LibraryStore::open(path);
  ASSERT_TRUE(opened.store->apply({{Track("/m/a.mp3", "A")}, {}}));
  opened.store.reset();  // the log goes into the file
  const std::string bytes = ReadFileBytes(path);
  ASSERT_GE(bytes.size(), 100u);
  // The version is four big-endian bytes; only the low byte is built from the constant, so this
  // check holds while kSchemaVersion fits in one byte.
  EXPECT_EQ(bytes.substr(60, 4), std::string("\0\0\0", 3) + char(LibraryStore::kSchemaVersion));
  EXPECT_EQ(bytes.substr(18, 2), "\2\2");  // WAL read and write versions
}

struct Damage {
  const char* name;
  void (*apply)(const std::string& path);
};

// Four ways to spoil a closed store file, each one tried on a fresh store.
const Damage kDamages[] = {
    {"truncated",
     [](const std::string& path) {
       const std::string bytes = ReadFileBytes(path);
       // Keeps only the first third of the file's bytes.
       WriteBytes(path, bytes.substr(0, bytes.size() / 3));
     }},
    {"random bytes",
     [](const std::string& path) {
       // A fixed seed, so every run writes the same 64 KiB of bytes.
       std::mt19937 random(7);
       std::string bytes(64 * 1024, '\0');
       for (char& c : bytes) c = static_cast<char>(random());
       WriteBytes(path, bytes);
     }},
    {"newer version",
     [](const std::string& path) {
       std::string bytes = ReadFileBytes(path);
       // Overwrites the schema version in bytes 60 to 63 with one that the test names as newer.
       bytes.replace(60, 4, std::string("\0\0\0\x63", 4));
       WriteBytes(path, bytes);
     }},
    {"text file", [](const std::string& path) { WriteBytes(path, "not a store\n"); }},
};

TEST(LibraryStoreTest, ADamagedStoreIsSetAsideAndMadeAnew) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    TempDir dir;
    const std::string path = dir.file("library.sqlite");
    // 3000 rows make the file big enough that cutting it to a third loses real data.
    MakeStore(path, 3000);
    damage.apply(path);
    // Read after the damage, so the set-aside copy can be compared byte for byte.
    const std::string damaged = ReadFileBytes(path);
    {
      LibraryStore::Opened opened = LibraryStore::open(path);
      // The writer sets the damaged file aside, starts with no rows and says so in its status.
      EXPECT_EQ(opened.status, kStoreRebuiltStatus);
      EXPECT_TRUE(opened.rows.empty());
      EXPECT_EQ(ReadFileBytes(dir.file("library.sqlite.damaged")), damaged);
      ASSERT_TRUE(opened.store->writable());
      EXPECT_TRUE(opened.store->apply({{Track("/m/a.mp3", "A")}, {}}));
    }
    // On reopening, the rebuilt store is whole and holds only the row written after the rebuild.
    const LibraryStore::Opened again = LibraryStore::open(path);
    EXPECT_EQ(again.status, "");
    EXPECT_EQ(Texts(again.rows), Texts({Track("/m/a.mp3", "A")}));
  }
}

TEST(LibraryStoreTest, ADamagedStoreTakesTheFirstFreeNumber) {
  TempDir dir;
  const std::string path = dir.file("library.sqlite");
  // Both .damaged and .damaged.1 are taken, so the damaged store goes to .damaged.2 and the older
  // copies stay as they were.
  WriteBytes(dir.file("library.sqlite.damaged"), "old");
  WriteBytes(dir.file("library.sqlite.damaged.1"), "older");
  WriteBytes(path, "damaged");
  EXPECT_EQ(LibraryStore::open(path).status, kStoreRebuiltStatus);
  EXPECT_EQ(ReadFileBytes(dir.file("library.sqlite.damaged")), "old");
  EXPECT_EQ(ReadFileBytes(dir.file("library.sqlite.damaged.1")), "older");
  EXPECT_EQ(ReadFileBytes(dir.file("library.sqlite.damaged.2")), "damaged");
}

TEST(LibraryStoreTest, ASecondInstanceReadsButDoesNotWrite) {
  TempDir dir;
  const std::string path = dir.file("library.sqlite");
  // first keeps its Opened, and with it the right to write, alive until the reset below.
  LibraryStore::Opened first = LibraryStore::open(path);
  ASSERT_TRUE(first.store->writable());
  ASSERT_TRUE(first.store->apply({{Track("/m/a.mp3", "A")}, {}}));

  LibraryStore::Opened second = LibraryStore::open(path);
  // Opened while first lives, this store only reads, yet it loads the rows and reports an empty
  // status.
  EXPECT_FALSE(second.store->writable());
  EXPECT_EQ(second.status, "");
  EXPECT_EQ(Texts(second.rows), Texts({Track("/m/a.mp3", "A")}));
  // A reader's apply fails.
  EXPECT_FALSE(second.store->apply({{Track("/m/b.mp3", "B")}, {"/m/a.mp3"}}));

  ASSERT_TRUE(first.store->apply({{Track("/m/c.mp3", "C")}, {}}));
  std::vector<StoredTrack> rows;
  // loadAll on the reader sees what the writer applied after the reader opened.
  ASSERT_TRUE(second.store->loadAll(rows));
  EXPECT_EQ(Texts(rows), Texts({Track("/m/a.mp3", "A"), Track("/m/c.mp3", "C")}));

  // Once the writer is gone, the next one to open writes.
  first.store.reset();
  // Releasing first's store frees the write right, so a new opener gets it.
  EXPECT_TRUE(LibraryStore::open(path).store->writable());
}

// A reader never sets a store aside: that is the writer's to do.
TEST(LibraryStoreTest, ASecondInstanceLeavesADamagedStoreWhereItIs) {
  TempDir dir;
  const std::string path = dir.file("library.sqlite");
  MakeStore(path, 10);
  // Holding the lock makes the open below a reader's.
  const auto writer = platform::WriterLock::tryTake(path + ".lock");
  WriteBytes(path, "damaged");
  LibraryStore::Opened second = LibraryStore::open(path);
  // The reader reports the store as unreadable, with no rows, and leaves the file as it was.
  EXPECT_EQ(second.status, kStoreUnreadableStatus);
  EXPECT_TRUE(second.rows.empty());
  EXPECT_EQ(ReadFileBytes(path), "damaged");
  // The set-aside name holds nothing.
  EXPECT_EQ(ReadFileBytes(dir.file("library.sqlite.damaged")), "");
}

TEST(LibraryStoreTest, AReaderMakesNoStoreWhereThereIsNone) {
  TempDir dir;
  const std::string path = dir.file("library.sqlite");
  // Holding the lock makes the open below a reader's, on a path where no store exists.
  auto lock = platform::WriterLock::tryTake(path + ".lock");
  LibraryStore::Opened reader = LibraryStore::open(path);
  EXPECT_FALSE(reader.store->writable());
  EXPECT_TRUE(reader.rows.empty());
  EXPECT_EQ(reader.status, "");
  // Only the lock file is in the folder: the reader made no store file and no file beside it.
  EXPECT_EQ(SortedFolderNames(dir.path()), (std::vector<std::string>{"library.sqlite.lock"}));
}

Loudness Measured(double lufs, double peak) {
  Loudness result;
  result.measured = true;
  result.lufs = lufs;
  result.peak = peak;
  return result;
}

TEST(LibraryStoreTest, LoudnessHoldsForTheStampItWasMeasuredAt) {
  TempDir dir;
  const std::string path = dir.file("library.sqlite");
  // A stamp is a size and a nanosecond time, and loudness is kept and recalled against both.
  const platform::FileStamp stamp{4000, 1'700'000'000'123'456'789};
  Loudness undecodable;
  undecodable.error = kCannotBeDecoded;
  {
    LibraryStore::Opened opened = LibraryStore::open(path);
    LibraryStore& store = *opened.store;
    // Nothing has been kept yet for this path and stamp.
    EXPECT_FALSE(store.recallLoudness("/m/a.mp3", stamp));
    ASSERT_TRUE(store.keepLoudness("/m/a.mp3", stamp, Measured(-9.0, 1.0)));
    // A second keep for the same path and stamp replaces the first, so the reopened store gives
    // -14.25.
    ASSERT_TRUE(store.keepLoudness("/m/a.mp3", stamp, Measured(-14.25, 0.75)));  // replaces
    ASSERT_TRUE(store.keepLoudness("/m/silence.mp3", stamp,
                                   Measured(-std::numeric_limits<double>::infinity(), 0.0)));
    // A failed measurement is kept as well, with measured false and its error.
    ASSERT_TRUE(store.keepLoudness("/m/bad.mp3", stamp, undecodable));
  }
  LibraryStore::Opened opened = LibraryStore::open(path);
  LibraryStore& store = *opened.store;
  const std::optional<Loudness> a = store.recallLoudness("/m/a.mp3", stamp);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->measured);
  EXPECT_EQ(a->lufs, -14.25);
  EXPECT_EQ(a->peak, 0.75);
  const std::optional<Loudness> silence = store.recallLoudness("/m/silence.mp3", stamp);
  ASSERT_TRUE(silence);
  EXPECT_EQ(silence->lufs, -std::numeric_limits<double>::infinity());
  const std::optional<Loudness> bad = store.recallLoudness("/m/bad.mp3", stamp);
  ASSERT_TRUE(bad);
  EXPECT_FALSE(bad->measured);
  EXPECT_EQ(bad->error, kCannotBeDecoded);
  // A stamp that differs by one in its size or its nanoseconds recalls nothing.
  EXPECT_FALSE(store.recallLoudness("/m/a.mp3", {stamp.size + 1, stamp.modifiedNs}));
  EXPECT_FALSE(store.recallLoudness("/m/a.mp3", {stamp.size, stamp.modifiedNs + 1}));
}

TEST(LibraryStoreTest, AStoreOfTheFirstVersionGetsTheLoudnessTableAndKeepsItsRows) {
  TempDir dir;
  const std::string path = dir.file("library.sqlite");
  {
    // Builds a first-version store by hand: a tracks table with one row, user_version 1 and no
    // loudness table.
    library_sql::Database db;
    ASSERT_TRUE(db.open(path, library_sql::Database::Mode::ReadWrite));
    ASSERT_TRUE(db.exec(
        "CREATE TABLE tracks (path BLOB NOT NULL UNIQUE, size INTEGER NOT NULL,"
        " modified_ns INTEGER NOT NULL, duration REAL NOT NULL DEFAULT 0,"
        " bitrate INTEGER NOT NULL DEFAULT 0, title TEXT NOT NULL DEFAULT '',"
        " artist TEXT NOT NULL DEFAULT '', album TEXT NOT NULL DEFAULT '',"
        " year TEXT NOT NULL DEFAULT '', genre TEXT NOT NULL DEFAULT '',"
        " comment TEXT NOT NULL DEFAULT '');"
        "INSERT INTO tracks (path, size, modified_ns, title) VALUES ('/m/a.mp3', 5, 6, 'A');"
        "PRAGMA user_version = 1;"));
  }
  // Opening upgrades the store: the row survives and the status stays empty.
  LibraryStore::Opened opened = LibraryStore::open(path);
  EXPECT_EQ(opened.status, "");
  ASSERT_EQ(opened.rows.size(), 1u);
  EXPECT_EQ(opened.rows[0].info.title, "A");
  // {5, 6} is the size and modified_ns that were written by hand above.
  EXPECT_TRUE(opened.store->keepLoudness("/m/a.mp3", {5, 6}, Measured(-20.0, 0.5)));
  EXPECT_TRUE(opened.store->recallLoudness("/m/a.mp3", {5, 6}));
}

}  // namespace
