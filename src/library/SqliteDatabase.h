#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The few parts of SQLite the store uses, each owning what it opened. Errors are reported as
// false (or an empty text) with the database's message kept; nothing throws.
namespace library_sql {

class Database {
 public:
  enum class Mode { ReadWrite, ReadOnly };
  Database() = default;
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens (ReadWrite: creates) the file; false with error() set when it cannot be opened.
  bool open(const std::string& path, Mode mode);
  void close();
  bool isOpen() const { return db_ != nullptr; }
  // Runs statements without results.
  bool exec(const char* sql);
  // The first column of the first row of a query as a number; nullopt-like: false on failure.
  bool queryInt(const char* sql, std::int64_t& value);
  const std::string& error() const { return error_; }
  sqlite3* handle() const { return db_; }
  // Notes the database's last message.
  bool fail();

 private:
  sqlite3* db_ = nullptr;
  std::string error_;
};

// A prepared statement, reset for each use.
class Statement {
 public:
  Statement() = default;
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool prepare(Database& db, const char* sql);
  bool prepared() const { return stmt_ != nullptr; }
  void bindText(int index, std::string_view text);
  void bindBlob(int index, std::string_view bytes);
  void bindInt(int index, std::int64_t value);
  void bindDouble(int index, double value);
  // One step: true while a row is there; done() tells a clean end from an error.
  bool step();
  bool done() const { return done_; }
  // Runs a statement without results and resets it; false on an error.
  bool run();
  void reset();

  std::string text(int column) const;
  std::int64_t integer(int column) const;
  double real(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool done_ = false;
};

}  // namespace library_sql
