/*
 * Keeps the library's rows and measured loudness in one SQLite file between runs. open builds the
 * store, taking the writer lock if it can, then calls openFile and loadAll; when either fails, a
 * writer sets the file aside and starts an empty one, while a reader does without the file this
 * run. openFile brings a writer's tables up to the current version and prepares the write
 * statements once, and apply, writeBatch and keepLoudness then reuse them. recallLoudness prepares
 * its own query at first use, so a reader can ask too.
 */
#include "library/LibraryStore.h"

#include <array>
#include <utility>

#include "library/StoreFile.h"
#include "platform/FileSystem.h"
#include "platform/PathParts.h"

namespace {

// Each step brings the tables from the version of its index to the next one. A new column (the
// loudness, say) is a new step at the end; the steps that ran before stay as they are.
constexpr std::array<const char*, LibraryStore::kSchemaVersion> kUpgrades = {
    // Rows keep their rowid, which is the order they were first found in.
    "CREATE TABLE tracks ("
    " path BLOB NOT NULL UNIQUE,"
    " size INTEGER NOT NULL,"
    " modified_ns INTEGER NOT NULL,"
    " duration REAL NOT NULL DEFAULT 0,"
    " bitrate INTEGER NOT NULL DEFAULT 0,"
    " title TEXT NOT NULL DEFAULT '',"
    " artist TEXT NOT NULL DEFAULT '',"
    " album TEXT NOT NULL DEFAULT '',"
    " year TEXT NOT NULL DEFAULT '',"
    " genre TEXT NOT NULL DEFAULT '',"
    " comment TEXT NOT NULL DEFAULT '')",
    // A file's loudness holds while its size and modification time do; decoded = 0 is a file
    // that cannot be decoded. Apart from the tracks: any measured file has one, listed or not.
    "CREATE TABLE loudness ("
    " path BLOB NOT NULL PRIMARY KEY,"
    " size INTEGER NOT NULL,"
    " modified_ns INTEGER NOT NULL,"
    " decoded INTEGER NOT NULL,"
    " lufs REAL NOT NULL DEFAULT 0,"
    " peak REAL NOT NULL DEFAULT 0)",
};

// Columns are in the order ReadRow reads them by index; ORDER BY rowid gives the order rows were
// first stored.
constexpr char kSelectAll[] =
    "SELECT path, size, modified_ns, duration, bitrate, title, artist, album, year, genre, "
    "comment FROM tracks ORDER BY rowid";

// A row found again keeps its place (its rowid).
constexpr char kUpsert[] =
    "INSERT INTO tracks (path, size, modified_ns, duration, bitrate, title, artist, album, year,"
    " genre, comment) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"
    " ON CONFLICT (path) DO UPDATE SET size = ?2, modified_ns = ?3, duration = ?4, bitrate = ?5,"
    " title = ?6, artist = ?7, album = ?8, year = ?9, genre = ?10, comment = ?11";

// The path is bound as a blob here, as in every statement: in SQLite a text value never equals a
// blob, so a path bound as text would match no row.
constexpr char kRemove[] = "DELETE FROM tracks WHERE path = ?1";

// A row only matches when both its size and its modification time equal the stamp, so a file
// changed since it was measured finds nothing, just like one never measured.
constexpr char kSelectLoudness[] =
    "SELECT decoded, lufs, peak FROM loudness WHERE path = ?1 AND size = ?2 AND modified_ns = ?3";

// The path is the primary key, so measuring a changed file again replaces the old stamp's row
// instead of adding a second one.
constexpr char kUpsertLoudness[] =
    "INSERT OR REPLACE INTO loudness (path, size, modified_ns, decoded, lufs, peak)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6)";

StoredTrack ReadRow(const library_sql::Statement& row) {
  StoredTrack track;
  track.path = row.text(0);
  track.size = row.integer(1);
  track.modifiedNs = row.integer(2);
  track.info.size = track.size;
  track.info.duration = row.real(3);
  track.info.bitrate = static_cast<std::int32_t>(row.integer(4));
  track.info.title = row.text(5);
  track.info.artist = row.text(6);
  track.info.album = row.text(7);
  track.info.year = row.text(8);
  track.info.genre = row.text(9);
  track.info.comment = row.text(10);
  return track;
}

// The parameter numbers follow ?1 to ?11 of kUpsert, whose ON CONFLICT update keeps an existing
// row's rowid and so its place in the order.
void BindRow(library_sql::Statement& statement, const StoredTrack& track) {
  statement.bindBlob(1, track.path);
  statement.bindInt(2, track.size);
  statement.bindInt(3, track.modifiedNs);
  statement.bindDouble(4, track.info.duration);
  statement.bindInt(5, track.info.bitrate);
  statement.bindText(6, track.info.title);
  statement.bindText(7, track.info.artist);
  statement.bindText(8, track.info.album);
  statement.bindText(9, track.info.year);
  statement.bindText(10, track.info.genre);
  statement.bindText(11, track.info.comment);
}

}  // namespace

LibraryStore::LibraryStore(std::string path, std::unique_ptr<platform::WriterLock> lock)
    : path_(std::move(path)), lock_(std::move(lock)) {}

LibraryStore::~LibraryStore() = default;

LibraryStore::Opened LibraryStore::open(const std::string& path) {
  Opened opened;
  platform::CreateFolderPath(platform::localFileSystem(), FolderPart(path));
  // tryTake gives no lock when another instance holds it, which makes this store a reader with
  // writable() false.
  opened.store.reset(new LibraryStore(path, platform::WriterLock::tryTake(StoreLockPath(path))));
  LibraryStore& store = *opened.store;
  // A file that opens but whose rows cannot be read counts as damaged too.
  if (store.openFile() && store.loadAll(opened.rows)) return opened;
  // Rows read before the failure are dropped, and the handle is closed so that isOpen is false.
  opened.rows.clear();
  store.db_.close();
  if (!store.writable()) {
    // Not ours to set aside: the instance that writes it does that.
    opened.status = kStoreUnreadableStatus;
    return opened;
  }
  // Only a writer gets here; once the old file and its journals are moved away, openFile makes an
  // empty store at the same path.
  SetStoreAside(path);
  opened.status = kStoreRebuiltStatus;
  // If even the new file fails, apply and keepLoudness return false and recallLoudness finds
  // nothing.
  if (!store.openFile()) store.db_.close();  // the library works without a store this run
  return opened;
}

bool LibraryStore::openFile() {
  using Mode = library_sql::Database::Mode;
  if (!writable()) {
    // Nothing stored yet: no file is made by a reader.
    return StoreFileMissing(path_) || db_.open(path_, Mode::ReadOnly);
  }
  // WAL lets another instance read while this one writes; upgrade must run before prepareWrites,
  // since the statements need the tables.
  return db_.open(path_, Mode::ReadWrite) && db_.exec("PRAGMA journal_mode = WAL") &&
         db_.exec("PRAGMA synchronous = NORMAL") && upgrade() && prepareWrites();
}

bool LibraryStore::upgrade() {
  std::int64_t version = 0;
  if (!db_.queryInt("PRAGMA user_version", version)) return false;
  if (version < 0 || version > kSchemaVersion) return false;  // a newer program's tables
  // Each step commits with its version bump: from version 1, only kUpgrades[1] runs and
  // user_version becomes 2. A failed step rolls back alone, and the steps before it stay done.
  for (; version < kSchemaVersion; ++version) {
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(version + 1);
    if (!db_.exec("BEGIN") || !db_.exec(kUpgrades[static_cast<std::size_t>(version)]) ||
        !db_.exec(setVersion.c_str()) || !db_.exec("COMMIT")) {
      db_.exec("ROLLBACK");
      return false;
    }
  }
  return true;
}

bool LibraryStore::prepareWrites() {
  return upsert_.prepare(db_, kUpsert) && remove_.prepare(db_, kRemove) &&
         keepLoudness_.prepare(db_, kUpsertLoudness);
}

std::optional<Loudness> LibraryStore::recallLoudness(const std::string& path,
                                                     const platform::FileStamp& stamp) {
  if (!db_.isOpen()) return std::nullopt;
  // It is prepared here rather than in prepareWrites because a reader never runs prepareWrites.
  if (!recallLoudness_.prepared() && !recallLoudness_.prepare(db_, kSelectLoudness))
    return std::nullopt;
  recallLoudness_.reset();
  recallLoudness_.bindBlob(1, path);
  recallLoudness_.bindInt(2, stamp.size);
  recallLoudness_.bindInt(3, stamp.modifiedNs);
  if (!recallLoudness_.step()) return std::nullopt;
  Loudness result;
  result.measured = recallLoudness_.integer(0) != 0;
  if (result.measured) {
    result.lufs = recallLoudness_.real(1);
    result.peak = recallLoudness_.real(2);
  } else {
    result.error = kCannotBeDecoded;
  }
  recallLoudness_.reset();
  return result;
}

bool LibraryStore::keepLoudness(const std::string& path, const platform::FileStamp& stamp,
                                const Loudness& result) {
  if (!writable() || !db_.isOpen()) return false;
  keepLoudness_.bindBlob(1, path);
  keepLoudness_.bindInt(2, stamp.size);
  keepLoudness_.bindInt(3, stamp.modifiedNs);
  keepLoudness_.bindInt(4, result.measured ? 1 : 0);
  keepLoudness_.bindDouble(5, result.measured ? result.lufs : 0.0);
  keepLoudness_.bindDouble(6, result.measured ? result.peak : 0.0);
  return keepLoudness_.run() || db_.fail();
}

bool LibraryStore::loadAll(std::vector<StoredTrack>& rows) {
  rows.clear();
  if (!db_.isOpen()) return true;  // nothing stored yet
  std::int64_t version = 0;
  // A reader may meet a file its writer has not upgraded yet; any version but the current one
  // counts as unreadable.
  if (!db_.queryInt("PRAGMA user_version", version) || version != kSchemaVersion) return false;
  library_sql::Statement select;
  if (!select.prepare(db_, kSelectAll)) return false;
  // Room made once: 100,000 rows moved at each growth would hold up the view's first showing.
  std::int64_t count = 0;
  if (db_.queryInt("SELECT count(*) FROM tracks", count) && count > 0)
    rows.reserve(static_cast<std::size_t>(count));
  while (select.step()) rows.push_back(ReadRow(select));
  // The loop ends on the last row or on an error; done() tells which, and an error keeps its
  // message.
  return select.done() || db_.fail();
}

bool LibraryStore::apply(const LibraryChanges& changes) {
  if (!writable() || !db_.isOpen()) return false;
  if (changes.empty()) return true;
  if (!db_.exec("BEGIN")) return false;
  if (writeBatch(changes) && db_.exec("COMMIT")) return true;
  // Undoes what the batch already wrote, so a failed apply leaves the store as it was.
  db_.exec("ROLLBACK");
  return false;
}

bool LibraryStore::writeBatch(const LibraryChanges& changes) {
  // Removals run before upserts, so a path that is both removed and upserted in one batch ends up
  // stored.
  for (const std::string& path : changes.removals) {
    remove_.bindBlob(1, path);
    if (!remove_.run()) return db_.fail();
  }
  for (const StoredTrack& track : changes.upserts) {
    BindRow(upsert_, track);
    if (!upsert_.run()) return db_.fail();
  }
  return true;
}
