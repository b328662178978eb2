/*
 * Wraps the SQLite calls the store needs: a Database owns one connection, and a Statement owns one
 * prepared statement on it. Failures come back as false, and Database::fail copies the
 * connection's last message into error_. A Statement is prepared once, then bound, stepped and
 * reset for each use.
 */
#include "library/SqliteDatabase.h"

#include <sqlite3.h>

namespace library_sql {

Database::~Database() { close(); }

bool Database::open(const std::string& path, Mode mode) {
  // Closing first lets open be called again on the same object without leaking the earlier handle.
  close();
  const int flags =
      mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  // NOMUTEX leaves locking to the caller, so a connection must be used from one thread at a time.
  if (sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    // The message is read before close, while the handle still exists.
    fail();
    close();
    return false;
  }
  // A writer busy with a batch makes a reader wait a little instead of failing at once.
  sqlite3_busy_timeout(db_, 2000);
  return true;
}

void Database::close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool Database::fail() {
  error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
  return false;
}

bool Database::exec(const char* sql) {
  if (!db_) return false;
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK || fail();
}

bool Database::queryInt(const char* sql, std::int64_t& value) {
  Statement statement;
  if (!statement.prepare(*this, sql)) return false;
  // A query that returns no row counts as a failure.
  if (!statement.step()) return fail();
  value = statement.integer(0);
  return true;
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

bool Statement::prepare(Database& db, const char* sql) {
  sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  if (!db.isOpen()) return false;
  return sqlite3_prepare_v3(db.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) ==
             SQLITE_OK ||
         db.fail();
}

void Statement::bindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may end right after the call.
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Statement::bindBlob(int index, std::string_view bytes) {
  sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

void Statement::bindInt(int index, std::int64_t value) {
  sqlite3_bind_int64(stmt_, index, static_cast<sqlite3_int64>(value));
}

void Statement::bindDouble(int index, double value) { sqlite3_bind_double(stmt_, index, value); }

bool Statement::step() {
  const int result = sqlite3_step(stmt_);
  // run reads done_ to tell a finished statement from an error or a returned row.
  done_ = result == SQLITE_DONE;
  return result == SQLITE_ROW;
}

bool Statement::run() {
  step();
  const bool ok = done_;
  reset();
  return ok;
}

void Statement::reset() {
  sqlite3_reset(stmt_);
  // Bindings are cleared as well, so a parameter that is not bound on the next use is NULL.
  sqlite3_clear_bindings(stmt_);
}

std::string Statement::text(int column) const {
  // Blob or text alike: the bytes as stored.
  const void* bytes = sqlite3_column_blob(stmt_, column);
  // The size is asked for after the blob pointer, so it counts the bytes of that form; a NULL
  // column gives an empty string.
  const int size = sqlite3_column_bytes(stmt_, column);
  return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size))
               : std::string();
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::real(int column) const { return sqlite3_column_double(stmt_, column); }

}  // namespace library_sql
