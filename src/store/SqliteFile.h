#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace fb {

/// One connection to an SQLite database file. Statements are prepared once and kept, and values
/// reach SQL only through bound parameters, so no value can change what a statement does.
class SqliteFile {
 public:
  enum class Column { Integer, Real, Text, Blob, Null };

  /// One use of a kept statement: bind, step, read. It resets the statement when it goes, so
  /// the next use starts clean.
  class Query {
   public:
    Query(SqliteFile& file, sqlite3_stmt* stmt);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    /// Text is bound without a copy, so it must outlive the query.
    Query& bind(int index, std::int64_t value);
    Query& bind(int index, double value);
    Query& bind(int index, std::string_view value);
    /// Steps once: true while a row is ready, false when done or on error (see failed()).
    bool next();
    /// Steps to the end: true when the statement ran without error.
    bool run();
    bool failed() const { return failed_; }

    Column type(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string_view text(int column) const;

   private:
    bool check(int code);

    SqliteFile& file_;
    sqlite3_stmt* stmt_;
    bool failed_;
    bool done_ = false;
  };

  /// Opens or creates the file; nullptr (with `error` set) when SQLite cannot open it at all or
  /// `path` is a symbolic link.
  static std::unique_ptr<SqliteFile> open(const std::filesystem::path& path, std::string& error);
  /// Opens the file to read only, for a save that cannot be written; in a folder that cannot be
  /// written either, as a file nothing else changes meanwhile (its write-ahead log unread).
  static std::unique_ptr<SqliteFile> openToRead(const std::filesystem::path& path,
                                                std::string& error);
  ~SqliteFile();
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;

  /// `sql` must be a fixed statement, never one built from values.
  Query query(const char* sql);
  bool exec(const char* sql) { return query(sql).run(); }

  /// Takes the write lock at once, so a busy file fails here rather than halfway through.
  bool begin();
  /// Rolls back when the commit fails, so no transaction is left open.
  bool commit();
  void rollback();
  /// Copies the write-ahead log into the file and syncs both, so earlier commits also survive
  /// a power cut. A checkpoint that cannot finish loses nothing: the log is kept.
  void checkpoint();
  /// Copies the whole write-ahead log into the file and empties it, giving its space back; false
  /// when it could not finish (another reader, or no room for the file to grow).
  bool checkpointAndTruncate();

  /// Closing then leaves the write-ahead log as it is instead of folding it into the file, so
  /// a damaged file can be set aside untouched.
  void keepLogOnClose();

  bool readOnly() const;
  /// Whether the last failure said the file is not a database or is damaged.
  bool lastFailureWasCorruption() const;
  const std::string& lastError() const { return lastError_; }

 private:
  struct Kept {
    std::string sql;
    sqlite3_stmt* stmt;
  };

  explicit SqliteFile(sqlite3* db);
  static std::unique_ptr<SqliteFile> openWith(const std::string& name, int flags,
                                              std::string& error);
  sqlite3_stmt* statement(const char* sql);
  void noteFailure(int code);

  sqlite3* db_;
  std::vector<Kept> statements_;
  int lastCode_ = 0;
  std::string lastError_;
};

}  // namespace fb
