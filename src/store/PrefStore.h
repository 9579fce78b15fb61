#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Service.h"

namespace fb {

class FolderLock;
class Log;
class SqliteFile;

/// The persistent key-value preference store: 32-bit ints, 32-bit floats and strings.
///
/// Reads and writes go to an in-memory copy; `commit()` writes what changed since the last
/// commit in one SQLite transaction (the engine calls it at the end of every frame in which
/// something changed, and `save()` calls it at once). A crash therefore loses at most the frame
/// in progress. Reading a key as the wrong type gives the default.
class PrefStore : public Service {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;
  enum class Type { Int, Float, String };
  struct Entry {
    std::string key;
    Value value;
  };

  /// Opens (or creates) "prefs.db" in `dir` and keeps a copy of it as found, "prefs.db.backup",
  /// when it holds every key of `firstRunKeys` (what a game's first run writes). A file that is
  /// not a whole Farebox store, whatever its size, or one with damaged rows while a backup exists,
  /// is moved aside (its name gains ".corrupt-<time>") and the backup of the previous start takes
  /// its place, or a fresh store when there is none; a folder that cannot be written gives an
  /// in-memory store, a copy of the save when it can still be read (saved to the folder once it
  /// can be written again). The folder is locked for as
  /// long as the store lives ("farebox.lock"): a second game on it plays on a copy of the save in
  /// memory. Each case writes an error line to `log`.
  static std::unique_ptr<PrefStore> open(const std::filesystem::path& dir, Log& log,
                                         const std::vector<std::string>& firstRunKeys = {});
  /// A store that lives in memory only (tests, or a folder that cannot be written).
  static std::unique_ptr<PrefStore> inMemory(Log& log);

  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // Reads take a view: looking a key up makes no string, so a read allocates nothing.
  bool hasKey(std::string_view key) const;
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, const std::string& fallback = "") const;
  std::optional<Type> typeOf(std::string_view key) const;

  void setInt(const std::string& key, std::int32_t value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  void deleteKey(const std::string& key);
  void deleteAll();

  /// Commits at once; false (and logged) when the changes could not be written.
  bool save();
  /// Writes the changes since the last commit in one transaction; does nothing when none.
  /// Returns false (and logs) when the write failed; the changes stay pending for the next try.
  bool commit();
  bool hasPendingChanges() const { return clearAll_ || !dirty_.empty(); }
  /// What changed in a frame is committed at its end; what is left, once the objects are gone.
  void endOfFrame() override {
    if (hasPendingChanges()) commit();
  }
  void afterObjectsGone() override { save(); }

  /// Every entry, sorted by key.
  std::vector<Entry> entries() const;
  /// Whether the store is backed by a file (false for the in-memory fallback).
  bool persistent() const { return file_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }

 private:
  PrefStore(Log& log, std::unique_ptr<SqliteFile> file, std::filesystem::path path);
  static std::unique_ptr<PrefStore> openLocked(const std::filesystem::path& dir, Log& log,
                                               const std::vector<std::string>& firstRunKeys);
  static std::unique_ptr<PrefStore> unwritable(const std::filesystem::path& dir,
                                               const std::string& reason, Log& log);
  bool reattach();
  void dropDamaged(const std::vector<std::string>& keys);
  bool worthKeeping(const std::vector<std::string>& firstRunKeys) const;
  void keepBackup();
  void set(const std::string& key, Value value);
  bool writeChanges();
  bool writeKey(const std::string& key);

  Log& log_;
  std::unique_ptr<FolderLock> lock_;  // outlives the file: released only once it is closed
  std::unique_ptr<SqliteFile> file_;
  std::filesystem::path path_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;
  bool clearAll_ = false;
  bool commitFailing_ = false;
  // A copy of a save that could not be written: its folder, tried again every kRetryCommits
  // commits (about five seconds of frames with changes).
  static constexpr int kRetryCommits = 300;
  std::filesystem::path waitingFor_;
  int retryIn_ = kRetryCommits;
};

}  // namespace fb
