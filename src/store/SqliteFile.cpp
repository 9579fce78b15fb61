/*
 * Wraps one SQLite connection so that callers can prepare, bind, step and read without touching
 * the C API. The query function looks its SQL up among the kept statements, compiles it on first
 * use and lends it to a short-lived Query, which exec simply runs to the end. Failures don't
 * throw: a Query turns failed, and the connection keeps the latest code and message for the caller
 * to ask about. Queries must be gone before their connection, which owns the statements.
 */
#include "store/SqliteFile.h"

#include <sqlite3.h>

namespace fb {

SqliteFile::Query::Query(SqliteFile& file, sqlite3_stmt* stmt)
    : file_(file), stmt_(stmt), failed_(stmt == nullptr) {}

SqliteFile::Query::~Query() {
  if (stmt_ == nullptr) return;
  // The reset ends the statement's run, which could otherwise hold a read open. It leaves bindings
  // in place, so they are cleared separately, as bound text points into the caller's memory.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

SqliteFile::Query& SqliteFile::Query::bind(int index, std::int64_t value) {
  // After one failure later binds are skipped, so the first error stays recorded and next() never
  // steps a half-bound statement.
  if (!failed_) check(sqlite3_bind_int64(stmt_, index, value));
  return *this;
}

SqliteFile::Query& SqliteFile::Query::bind(int index, double value) {
  if (!failed_) check(sqlite3_bind_double(stmt_, index, value));
  return *this;
}

SqliteFile::Query& SqliteFile::Query::bind(int index, std::string_view value) {
  // SQLite binds a null pointer as NULL, which would turn an empty string into no value.
  const char* text = value.empty() ? "" : value.data();
  if (!failed_) check(sqlite3_bind_text64(stmt_, index, text, value.size(), nullptr, SQLITE_UTF8));
  return *this;
}

bool SqliteFile::Query::next() {
  if (failed_ || done_) return false;
  const int code = sqlite3_step(stmt_);
  if (code == SQLITE_ROW) return true;
  // Stepping past the end would run the statement again.
  done_ = true;
  // SQLITE_DONE is a normal end but differs from SQLITE_OK, so check() would count it as a
  // failure.
  if (code != SQLITE_DONE) check(code);
  return false;
}

bool SqliteFile::Query::run() {
  while (next()) {
  }
  return !failed_;
}

SqliteFile::Column SqliteFile::Query::type(int column) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
      return Column::Integer;
    case SQLITE_FLOAT:
      return Column::Real;
    case SQLITE_TEXT:
      return Column::Text;
    case SQLITE_BLOB:
      return Column::Blob;
    default:
      return Column::Null;
  }
}

std::int64_t SqliteFile::Query::integer(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double SqliteFile::Query::real(int column) const {
  return sqlite3_column_double(stmt_, column);
}

std::string_view SqliteFile::Query::text(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  if (text == nullptr) return {};
  // The size is asked for after the text, since fetching the text may convert the value and change
  // its byte count. The view is valid only until the query steps again or goes.
  const auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column));
  return {reinterpret_cast<const char*>(text), size};
}

bool SqliteFile::Query::check(int code) {
  if (code == SQLITE_OK) return true;
  failed_ = true;
  file_.noteFailure(code);
  return false;
}

std::unique_ptr<SqliteFile> SqliteFile::open(const std::filesystem::path& path,
                                             std::string& error) {
  // Never through a symbolic link: a planted one would have SQLite write a file elsewhere.
  return openWith(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                  error);
}

// A store in WAL mode needs its shared-memory file to be read, which a folder that cannot be
// written cannot hold: then the file is opened as immutable, which needs none.
std::unique_ptr<SqliteFile> SqliteFile::openToRead(const std::filesystem::path& path,
                                                   std::string& error) {
  const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW;
  auto file = openWith(path.string(), flags, error);
  if (file && file->exec("PRAGMA schema_version")) return file;
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(path).string()) {
    // These three characters have a meaning in a URI, so they are written as hex: '#' is 0x23,
    // giving "%23".
    if (c == '?' || c == '#' || c == '%') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[c & 0xf];
    } else {
      uri += c;
    }
  }
  return openWith(uri + "?immutable=1", flags | SQLITE_OPEN_URI, error);
}

std::unique_ptr<SqliteFile> SqliteFile::openWith(const std::string& name, int flags,
                                                 std::string& error) {
  sqlite3* db = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  if (code != SQLITE_OK) {
    error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // A failed open can still hand back a connection that must be closed, after its message is
    // copied; closing null does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  // Rides out another process's brief write; any longer would stall a frame.
  sqlite3_busy_timeout(db, 100);
  return std::unique_ptr<SqliteFile>(new SqliteFile(db));
}

SqliteFile::SqliteFile(sqlite3* db) : db_(db) {}

SqliteFile::~SqliteFile() {
  // SQLite refuses to close a connection that still has unfinalized statements.
  for (const auto& kept : statements_) sqlite3_finalize(kept.stmt);
  sqlite3_close(db_);
}

SqliteFile::Query SqliteFile::query(const char* sql) {
  return Query(*this, statement(sql));
}

bool SqliteFile::begin() {
  return exec("BEGIN IMMEDIATE");
}

bool SqliteFile::commit() {
  if (exec("COMMIT")) return true;
  rollback();
  return false;
}

void SqliteFile::rollback() {
  // Some errors make SQLite roll back by itself; a second ROLLBACK would then fail and overwrite
  // the error that mattered.
  if (sqlite3_get_autocommit(db_) == 0) exec("ROLLBACK");
}

void SqliteFile::checkpoint() {
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool SqliteFile::checkpointAndTruncate() {
  const int code =
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (code == SQLITE_OK) return true;
  noteFailure(code);
  return false;
}

void SqliteFile::keepLogOnClose() {
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
}

bool SqliteFile::readOnly() const {
  return sqlite3_db_readonly(db_, "main") == 1;
}

bool SqliteFile::lastFailureWasCorruption() const {
  // Extended codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11,
  // SQLITE_CORRUPT.
  const int primary = lastCode_ & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

sqlite3_stmt* SqliteFile::statement(const char* sql) {
  // Equal SQL text shares one statement, so two queries with the same text must not be alive
  // together: they would step and reset each other.
  for (const auto& kept : statements_) {
    if (kept.sql == sql) return kept.stmt;
  }
  sqlite3_stmt* stmt = nullptr;
  const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  if (code != SQLITE_OK || stmt == nullptr) {
    noteFailure(code);
    return nullptr;
  }
  statements_.push_back(Kept{sql, stmt});
  return stmt;
}

void SqliteFile::noteFailure(int code) {
  lastCode_ = code;
  lastError_ = sqlite3_errmsg(db_);
}

}  // namespace fb
