#include "store/PrefStore.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <ctime>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/Log.h"
#include "store/FolderLock.h"
#include "store/PlainFile.h"
#include "store/PrefRows.h"
#include "store/SqliteFile.h"

namespace fb {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.db";

// "FBOX" in the file header: an unrelated SQLite file is never taken for a store.
constexpr const char* kSetApplicationId = "PRAGMA application_id = 1178750808";
constexpr std::int64_t kApplicationId = 1178750808;
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
// A damaged key may be stored as a blob, which never equals the same bytes as text.
constexpr const char* kDropDamaged = "DELETE FROM prefs WHERE key = ?1 OR key = CAST(?1 AS BLOB)";

enum class Verdict { Ready, Corrupt, Unusable };

struct Finding {
  Verdict verdict;
  std::string reason;
};

struct Opened {
  std::unique_ptr<SqliteFile> file;
  Finding finding;
  PrefRows rows;
};

Finding failure(const SqliteFile& file) {
  return {file.lastFailureWasCorruption() ? Verdict::Corrupt : Verdict::Unusable, file.lastError()};
}

std::optional<std::int64_t> single(SqliteFile& file, const char* sql) {
  auto query = file.query(sql);
  if (!query.next()) return std::nullopt;
  return query.integer(0);
}

// A store holds the one table Farebox makes and nothing else: a table without its key, or with
// a trigger or an index of someone else's, takes writes that never read back as written.
std::optional<bool> madeByUs(SqliteFile& file) {
  auto query = file.query("SELECT type, name, sql FROM sqlite_schema");
  int objects = 0;
  bool ours = true;
  while (query.next()) {
    ++objects;
    ours = ours && query.text(0) == "table" && query.text(1) == "prefs" &&
           query.text(2) == kCreateTable;
  }
  if (query.failed()) return std::nullopt;
  return ours && objects == 1;
}

// SQLite writes whole pages: a file that ends inside one was cut short, which the integrity
// check misses when the cut falls among a row's bytes.
std::optional<Finding> cutShort(SqliteFile& file, const fs::path& path) {
  const auto pageSize = single(file, "PRAGMA page_size");
  if (!pageSize) return failure(file);
  std::error_code code;
  const std::uintmax_t size = fs::file_size(path, code);
  if (code || *pageSize <= 0 || size % static_cast<std::uintmax_t>(*pageSize) == 0) {
    return std::nullopt;
  }
  return Finding{Verdict::Corrupt, "it ends inside a page: the file was cut short"};
}

// A new store only ever gets its name whole (see createStore), so whatever else is found there,
// even an empty file, is damage.
Finding inspect(SqliteFile& file, const fs::path& path) {
  {
    auto check = file.query("PRAGMA integrity_check");
    if (!check.next()) return failure(file);
    if (check.text(0) != "ok") return {Verdict::Corrupt, std::string(check.text(0))};
  }
  if (auto cut = cutShort(file, path)) return *cut;
  const auto id = single(file, "PRAGMA application_id");
  if (!id) return failure(file);
  if (*id != kApplicationId) return {Verdict::Corrupt, "not a Farebox store"};
  const auto ours = madeByUs(file);
  if (!ours) return failure(file);
  if (!*ours) return {Verdict::Corrupt, "its tables are not the ones Farebox makes"};
  return {Verdict::Ready, {}};
}

bool createSchema(SqliteFile& file) {
  if (!file.begin()) return false;
  if (file.exec(kCreateTable) && file.exec(kSetApplicationId) && file.commit()) return true;
  file.rollback();
  return false;
}

// WAL: a commit only appends to the log, so a kill mid-write leaves every earlier commit whole.
// A file system without WAL support keeps the rollback journal, which is just as atomic.
// NORMAL: the log reaches the kernel before COMMIT returns, so a commit survives the process
// being killed without an fsync every frame; save() checkpoints for power cuts.
// The log is checkpointed every 64 pages and cut back to 256 KiB after, so it never needs more
// disk than that: left to its default, it grows to 4 MB first, and on a disk with less room
// every commit fails until the game ends.
bool configure(SqliteFile& file) {
  if (!file.query("PRAGMA journal_mode = WAL").run()) return false;
  if (!file.query("PRAGMA wal_autocheckpoint = 64").run()) return false;
  if (!file.query("PRAGMA journal_size_limit = 262144").run()) return false;
  return file.exec("PRAGMA synchronous = NORMAL");
}

fs::path withSuffix(fs::path path, std::string_view suffix) {
  path += suffix;
  return path;
}

bool present(const fs::path& path) {
  std::error_code absent;
  return fs::exists(fs::symlink_status(path, absent));
}

void removeWithLogs(const fs::path& path) {
  std::error_code code;
  for (const char* sibling : {"", "-wal", "-shm", "-journal"}) {
    fs::remove(withSuffix(path, sibling), code);
  }
}

// SQLite would write through a link at the store's name or its logs' names, and wait for ever
// on a FIFO there: such a store is treated as damaged, and what is there is moved aside.
std::optional<std::string> plantedFile(const fs::path& path) {
  for (const char* sibling : {"", "-wal", "-shm"}) {
    const fs::path name = withSuffix(path, sibling);
    std::error_code absent;
    const fs::file_type type = fs::symlink_status(name, absent).type();
    if (type == fs::file_type::symlink) return name.filename().string() + " is a symbolic link";
    if (type != fs::file_type::not_found && type != fs::file_type::regular &&
        type != fs::file_type::directory) {
      return name.filename().string() + " is not a regular file";
    }
  }
  return std::nullopt;
}

Opened openFile(const fs::path& path, Log& log) {
  if (auto planted = plantedFile(path)) return {nullptr, {Verdict::Corrupt, *planted}, {}};
  std::string error;
  auto file = SqliteFile::open(path, error);
  if (!file) return {nullptr, {Verdict::Unusable, error}, {}};
  if (file->readOnly()) return {nullptr, {Verdict::Unusable, "the file is read-only"}, {}};
  Finding finding = inspect(*file, path);
  if (finding.verdict == Verdict::Ready && !configure(*file)) finding = failure(*file);
  if (finding.verdict != Verdict::Ready) {
    if (finding.verdict == Verdict::Corrupt) file->keepLogOnClose();
    return {nullptr, finding, {}};
  }
  PrefRows rows = PrefRows::read(*file, log);
  return {std::move(file), finding, std::move(rows)};
}

// A new store is made under another name and renamed into place, so that "prefs.db" is only
// ever a whole Farebox store, even when the very first start is killed halfway.
bool createStore(const fs::path& path, std::string& error) {
  const fs::path fresh = withSuffix(path, ".new");
  removeWithLogs(fresh);
  {
    auto file = SqliteFile::open(fresh, error);
    if (!file) return false;
    if (!createSchema(*file)) {
      error = file->lastError();
      return false;
    }
  }
  // Logs whose store is gone belong to no file: they must not join the new one.
  std::error_code code;
  for (const char* sibling : {"-wal", "-shm"}) fs::remove(withSuffix(path, sibling), code);
  fs::rename(fresh, path, code);
  if (!code) return true;
  error = code.message();
  removeWithLogs(fresh);
  return false;
}

std::string timeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool taken(const fs::path& path) {
  return present(path) || present(withSuffix(path, "-wal"));
}

fs::path freeCorruptName(const fs::path& path) {
  const fs::path base = withSuffix(path, ".corrupt-" + timeStamp());
  fs::path name = base;
  for (int counter = 1; taken(name); ++counter) {
    name = withSuffix(base, "-");
    name += std::to_string(counter);
  }
  return name;
}

fs::path backupPath(const fs::path& store) {
  return withSuffix(store, ".backup");
}

fs::path restorePath(const fs::path& store) {
  return withSuffix(store, ".restore");
}

// The backup, copied whole beside the store and opened once as a store, ready to take the
// store's place; none when there is no backup. A backup that does not open is dropped.
std::optional<fs::path> stagedBackup(const fs::path& path, Log& log) {
  const fs::path backup = backupPath(path);
  const PlainFile::Contents contents = PlainFile::read(backup, PlainFile::Links::Refuse);
  if (contents.status == PlainFile::Status::Missing) return std::nullopt;
  const fs::path staged = restorePath(path);
  std::string error;
  if (contents.status == PlainFile::Status::Read &&
      PlainFile::replace(staged, contents.bytes, error) && openFile(staged, log).file) {
    return staged;
  }
  removeWithLogs(staged);
  std::error_code code;
  fs::remove(backup, code);
  return std::nullopt;
}

// A start killed while the backup's copy was taking a corrupt store's place leaves the copy.
// Where the store had already left its name (a file system without hard links renames it
// aside) the copy is the player's save and takes the name; beside the store it is stale, as a
// start that finds the store corrupt copies the backup anew.
void finishRestore(const fs::path& path, Log& log) {
  const fs::path staged = restorePath(path);
  if (!present(staged)) return;
  if (!present(path) && openFile(staged, log).file) {
    std::error_code code;
    fs::rename(staged, path, code);
    if (!code) {
      log.error("PrefStore: the store " + path.string() +
                " was being put back from its backup when the game stopped; finished putting "
                "it back");
      return;
    }
  }
  removeWithLogs(staged);
}

struct SetAside {
  fs::path moved;
  bool restored;
};

// The log files move first and keep their names next to the moved file, so SQLite can still
// open the moved copy whole, and a crash halfway never pairs a stale log with another store.
// The store keeps its own name until the backup's copy is whole, which then takes its place in
// one rename: a kill at any moment leaves the next start a store to open.
std::optional<SetAside> setAside(const fs::path& path, Log& log, std::string& error) {
  const std::optional<fs::path> staged = stagedBackup(path, log);
  const fs::path target = freeCorruptName(path);
  std::error_code code;
  for (const char* sibling : {"-wal", "-shm"}) {
    const fs::path from = withSuffix(path, sibling);
    if (!present(from)) continue;
    fs::rename(from, withSuffix(target, sibling), code);
    if (code) break;
  }
  const bool linked = !code && staged && ::link(path.c_str(), target.c_str()) == 0;
  if (!code && !linked) fs::rename(path, target, code);
  if (!code && staged) fs::rename(*staged, path, code);
  if (!code) return SetAside{target, staged.has_value()};
  error = code.message();
  return std::nullopt;
}

std::string damage(const PrefRows& rows) {
  if (!rows.complete) return "some of its rows cannot be read";
  const std::size_t count = rows.damaged.size();
  return "it holds " + std::to_string(count) + (count == 1 ? " damaged row" : " damaged rows");
}

// Floats compare by bits so that writing -0.0 over 0.0 still counts as a change.
bool sameValue(const PrefStore::Value& a, const PrefStore::Value& b) {
  const auto* x = std::get_if<float>(&a);
  const auto* y = std::get_if<float>(&b);
  if (x != nullptr && y != nullptr) {
    return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
  }
  return a == b;
}

template <typename T, typename Map>
const T* lookup(const Map& values, std::string_view key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void bindValue(SqliteFile::Query& query, std::int32_t value) {
  query.bind(2, PrefRows::kIntType).bind(3, static_cast<std::int64_t>(value));
}

void bindValue(SqliteFile::Query& query, float value) {
  query.bind(2, PrefRows::kFloatType).bind(3, static_cast<double>(value));
}

void bindValue(SqliteFile::Query& query, const std::string& value) {
  query.bind(2, PrefRows::kStringType).bind(3, std::string_view(value));
}

// The values of a store that cannot be written, read once; false when it cannot be read whole.
bool readCopy(const fs::path& path, std::map<std::string, PrefStore::Value, std::less<>>& values,
              Log& log) {
  if (!present(path) || plantedFile(path)) return false;
  std::string error;
  auto file = SqliteFile::openToRead(path, error);
  if (!file || inspect(*file, path).verdict != Verdict::Ready) return false;
  PrefRows rows = PrefRows::read(*file, log);
  values = std::move(rows.values);
  return true;
}

}  // namespace

// Two games on one save would each overwrite the other's coins: the second plays on a copy.
std::unique_ptr<PrefStore> PrefStore::open(const std::filesystem::path& dir, Log& log,
                                           const std::vector<std::string>& firstRunKeys) {
  std::error_code made;
  fs::create_directories(dir, made);
  if (made) return unwritable(dir, made.message(), log);
  FolderLock::Outcome outcome = FolderLock::Outcome::Unavailable;
  std::string error;
  std::unique_ptr<FolderLock> lock = FolderLock::take(dir, outcome, error);
  if (outcome == FolderLock::Outcome::HeldByAnother) {
    auto copy = inMemory(log);
    readCopy(dir / kFileName, copy->values_, log);
    log.error("PrefStore: the save in " + dir.string() +
              " is in use by another Farebox; this run plays on a copy of it in memory and its "
              "progress will not be kept");
    return copy;
  }
  if (!lock) return unwritable(dir, "cannot lock it: " + error, log);
  std::unique_ptr<PrefStore> store = openLocked(dir, log, firstRunKeys);
  if (store->persistent()) store->lock_ = std::move(lock);
  return store;
}

std::unique_ptr<PrefStore> PrefStore::openLocked(const fs::path& dir, Log& log,
                                                 const std::vector<std::string>& firstRunKeys) {
  const fs::path path = dir / kFileName;
  finishRestore(path, log);
  std::string error;
  if (!present(path) && !createStore(path, error)) return unwritable(dir, error, log);
  Opened opened = openFile(path, log);
  // A damaged row is a sign of damage elsewhere: the backup of the previous start is whole.
  if (opened.file && !opened.rows.intact() && present(backupPath(path))) {
    opened.file->keepLogOnClose();
    opened = {nullptr, {Verdict::Corrupt, damage(opened.rows)}, {}};
  }
  if (opened.finding.verdict == Verdict::Corrupt) {
    const auto aside = setAside(path, log, error);
    if (!aside) return unwritable(dir, "cannot move a corrupt store aside: " + error, log);
    if (!aside->restored && !createStore(path, error)) return unwritable(dir, error, log);
    log.error("PrefStore: the store " + path.string() + " was corrupt (" + opened.finding.reason +
              "); moved it to " + aside->moved.string() +
              (aside->restored ? " and went back to the backup of the previous start"
                               : " and started a fresh store"));
    opened = openFile(path, log);
  }
  if (!opened.file) return unwritable(dir, opened.finding.reason, log);
  std::unique_ptr<PrefStore> store(new PrefStore(log, std::move(opened.file), path));
  store->values_ = std::move(opened.rows.values);
  store->dropDamaged(opened.rows.damaged);
  if (store->worthKeeping(firstRunKeys)) store->keepBackup();
  return store;
}

// Rows that cannot be read back are gone from the game already (their error lines name them);
// dropping them keeps the next start, and the backup taken now, clean.
void PrefStore::dropDamaged(const std::vector<std::string>& keys) {
  if (keys.empty() || !file_->begin()) return;
  bool ok = true;
  for (auto it = keys.begin(); ok && it != keys.end(); ++it) {
    ok = file_->query(kDropDamaged).bind(1, *it).run();
  }
  if (!ok || !file_->commit()) file_->rollback();
}

// Only a store a game has already run on may replace the backup: an empty one, say a fresh
// store after the old one was lost, would leave nothing to go back to.
bool PrefStore::worthKeeping(const std::vector<std::string>& firstRunKeys) const {
  if (values_.empty()) return false;
  return std::all_of(firstRunKeys.begin(), firstRunKeys.end(),
                     [this](const std::string& key) { return hasKey(key); });
}

// The store as this start found it, written beside it: the generation before this one's
// writes, for the next start to fall back to should the store be found corrupt. Written to a
// new name and renamed over the old backup, so a crash meanwhile keeps the old one whole.
void PrefStore::keepBackup() {
  const fs::path backup = backupPath(path_);
  const fs::path fresh = withSuffix(backup, ".new");
  std::error_code code;
  fs::remove(fresh, code);
  const std::string target = fresh.string();  // bound in place: it outlives the statement
  auto copy = file_->query("VACUUM INTO ?1");
  copy.bind(1, std::string_view(target));
  if (copy.run()) fs::rename(fresh, backup, code);
  if (copy.failed() || code) {
    log_.error("PrefStore: could not keep a backup of " + path_.string() + " (" +
               (code ? code.message() : file_->lastError()) + ")");
    fs::remove(fresh, code);
  }
}

std::unique_ptr<PrefStore> PrefStore::inMemory(Log& log) {
  return std::unique_ptr<PrefStore>(new PrefStore(log, nullptr, {}));
}

// A save that can be read is played on as a copy: the player keeps what was earned so far.
std::unique_ptr<PrefStore> PrefStore::unwritable(const std::filesystem::path& dir,
                                                 const std::string& reason, Log& log) {
  auto store = inMemory(log);
  const std::string told =
      "PrefStore: cannot write the data folder " + dir.string() + " (" + reason + "); ";
  if (readCopy(dir / kFileName, store->values_, log)) {
    store->waitingFor_ = dir;
    log.error(told +
              "this run plays on a copy of the save in memory and its progress will not "
              "be kept unless the folder can be written again");
  } else {
    log.error(told + "preferences are kept in memory only and will not be saved");
  }
  return store;
}

PrefStore::PrefStore(Log& log, std::unique_ptr<SqliteFile> file, std::filesystem::path path)
    : log_(log), file_(std::move(file)), path_(std::move(path)) {}

// Never loses a coin on an orderly exit, even when the caller forgot to save.
PrefStore::~PrefStore() {
  commit();
}

bool PrefStore::hasKey(std::string_view key) const {
  return values_.contains(key);
}

std::int32_t PrefStore::getInt(std::string_view key, std::int32_t fallback) const {
  const auto* value = lookup<std::int32_t>(values_, key);
  return value != nullptr ? *value : fallback;
}

float PrefStore::getFloat(std::string_view key, float fallback) const {
  const auto* value = lookup<float>(values_, key);
  return value != nullptr ? *value : fallback;
}

std::string PrefStore::getString(std::string_view key, const std::string& fallback) const {
  const auto* value = lookup<std::string>(values_, key);
  return value != nullptr ? *value : fallback;
}

std::optional<PrefStore::Type> PrefStore::typeOf(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return static_cast<Type>(it->second.index());
}

void PrefStore::setInt(const std::string& key, std::int32_t value) {
  set(key, value);
}

// SQLite stores NaN as NULL, so it could never be read back.
void PrefStore::setFloat(const std::string& key, float value) {
  if (std::isnan(value)) {
    log_.error("PrefStore: refused to store NaN as \"" + key + "\"; kept the previous value");
    return;
  }
  set(key, value);
}

void PrefStore::setString(const std::string& key, const std::string& value) {
  set(key, value);
}

void PrefStore::deleteKey(const std::string& key) {
  if (values_.erase(key) > 0) dirty_.insert(key);
}

void PrefStore::deleteAll() {
  values_.clear();
  dirty_.clear();
  clearAll_ = true;
}

bool PrefStore::save() {
  if (!commit()) return false;
  if (file_) file_->checkpoint();
  return true;
}

// The engine retries every frame, so only the first failure in a row is logged: a full disk
// must not flood the log and push out the lines that explain it.
bool PrefStore::commit() {
  if (!hasPendingChanges()) return true;
  // A copy of a save that cannot be written keeps its changes until the folder can be.
  if (!file_ && !waitingFor_.empty() && !reattach()) return true;
  // A full disk may only lack room for the log to grow: emptied into the file, it has room.
  if (file_ && !writeChanges() && !(file_->checkpointAndTruncate() && writeChanges())) {
    if (!commitFailing_) {
      log_.error("PrefStore: could not save to " + path_.string() + " (" + file_->lastError() +
                 "); the changes stay pending and saving is retried");
    }
    commitFailing_ = true;
    return false;
  }
  if (commitFailing_) log_.info("PrefStore: saving to " + path_.string() + " works again");
  commitFailing_ = false;
  dirty_.clear();
  clearAll_ = false;
  return true;
}

// Tried every few seconds of frames with changes, quietly: a folder still read-only is no
// news. The copy is the player's whole save by now, so it replaces what the file holds.
bool PrefStore::reattach() {
  if (--retryIn_ > 0) return false;
  retryIn_ = kRetryCommits;
  Log quiet;
  std::unique_ptr<PrefStore> found = open(waitingFor_, quiet);
  if (!found->persistent()) return false;
  file_ = std::move(found->file_);
  lock_ = std::move(found->lock_);
  path_ = found->path_;
  clearAll_ = true;
  for (const auto& entry : values_) dirty_.insert(entry.first);
  log_.info("PrefStore: the data folder " + waitingFor_.string() +
            " can be written again: this run's progress is saved there from now on");
  waitingFor_.clear();
  return true;
}

std::vector<PrefStore::Entry> PrefStore::entries() const {
  std::vector<Entry> all;
  all.reserve(values_.size());
  for (const auto& [key, value] : values_) all.push_back(Entry{key, value});
  return all;
}

void PrefStore::set(const std::string& key, Value value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(key, std::move(value));
  } else if (sameValue(it->second, value)) {
    return;
  } else {
    it->second = std::move(value);
  }
  dirty_.insert(key);
}

bool PrefStore::writeChanges() {
  if (!file_->begin()) return false;
  bool ok = !clearAll_ || file_->exec(kDeleteAll);
  for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) ok = writeKey(*it);
  if (ok && file_->commit()) return true;
  file_->rollback();
  return false;
}

bool PrefStore::writeKey(const std::string& key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return file_->query(kDelete).bind(1, key).run();
  auto upsert = file_->query(kUpsert);
  upsert.bind(1, key);
  std::visit([&upsert](const auto& value) { bindValue(upsert, value); }, it->second);
  return upsert.run();
}

}  // namespace fb
