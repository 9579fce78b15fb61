#include "platform/PrefStore.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <ctime>
#include <limits>
#include <string_view>
#include <system_error>

#include "platform/Log.h"
#include "platform/SqliteFile.h"

namespace fb {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.db";
constexpr std::string_view kColumns = "key,type,value";
// The type column holds the index of the value's alternative in PrefStore::Value.
constexpr std::int64_t kIntType = 0;
constexpr std::int64_t kFloatType = 1;
constexpr std::int64_t kStringType = 2;

// "FBOX" in the file header: an unrelated SQLite file is never taken for a store.
constexpr const char* kSetApplicationId = "PRAGMA application_id = 1178750808";
constexpr std::int64_t kApplicationId = 1178750808;
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

enum class Verdict { Ready, Fresh, Corrupt, Unusable };

struct Finding {
  Verdict verdict;
  std::string reason;
};

struct Opened {
  std::unique_ptr<SqliteFile> file;
  Finding finding;
};

Finding failure(const SqliteFile& file) {
  return {file.lastFailureWasCorruption() ? Verdict::Corrupt : Verdict::Unusable, file.lastError()};
}

std::optional<std::int64_t> single(SqliteFile& file, const char* sql) {
  auto query = file.query(sql);
  if (!query.next()) return std::nullopt;
  return query.integer(0);
}

std::string columnsOfPrefs(SqliteFile& file) {
  auto query = file.query("SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
  std::string columns;
  while (query.next()) {
    if (!columns.empty()) columns += ',';
    columns += query.text(0);
  }
  return columns;
}

Finding inspect(SqliteFile& file) {
  {
    auto check = file.query("PRAGMA integrity_check");
    if (!check.next()) return failure(file);
    if (check.text(0) != "ok") return {Verdict::Corrupt, std::string(check.text(0))};
  }
  const auto id = single(file, "PRAGMA application_id");
  const auto objects = single(file, "SELECT count(*) FROM sqlite_schema");
  if (!id || !objects) return failure(file);
  // An empty file is what a crash during the very first start leaves behind.
  if (*id == 0 && *objects == 0) return {Verdict::Fresh, {}};
  if (*id != kApplicationId) return {Verdict::Corrupt, "not a Farebox store"};
  if (columnsOfPrefs(file) != kColumns) return {Verdict::Corrupt, "wrong or missing prefs table"};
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
bool configure(SqliteFile& file, bool fresh) {
  if (!file.query("PRAGMA journal_mode = WAL").run()) return false;
  if (!file.exec("PRAGMA synchronous = NORMAL")) return false;
  return !fresh || createSchema(file);
}

Opened openFile(const fs::path& path) {
  std::string error;
  auto file = SqliteFile::open(path, error);
  if (!file) return {nullptr, {Verdict::Unusable, error}};
  if (file->readOnly()) return {nullptr, {Verdict::Unusable, "the file is read-only"}};
  Finding finding = inspect(*file);
  if (finding.verdict == Verdict::Ready || finding.verdict == Verdict::Fresh) {
    if (!configure(*file, finding.verdict == Verdict::Fresh)) finding = failure(*file);
  }
  if (finding.verdict == Verdict::Corrupt) file->keepLogOnClose();
  if (finding.verdict == Verdict::Corrupt || finding.verdict == Verdict::Unusable) {
    return {nullptr, finding};
  }
  return {std::move(file), {Verdict::Ready, {}}};
}

std::string timeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

fs::path withSuffix(fs::path path, std::string_view suffix) {
  path += suffix;
  return path;
}

bool present(const fs::path& path) {
  std::error_code absent;
  return fs::exists(fs::symlink_status(path, absent));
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

// The log files move first and keep their names next to the moved file, so SQLite can still
// open the moved copy whole, and a crash halfway never pairs a stale log with a fresh store.
std::optional<fs::path> moveAside(const fs::path& path, std::string& error) {
  const fs::path target = freeCorruptName(path);
  std::error_code code;
  for (const char* sibling : {"-wal", "-shm"}) {
    const fs::path from = withSuffix(path, sibling);
    if (!present(from)) continue;
    fs::rename(from, withSuffix(target, sibling), code);
    if (code) break;
  }
  if (!code) fs::rename(path, target, code);
  if (!code) return target;
  error = code.message();
  return std::nullopt;
}

std::optional<PrefStore::Value> decode(const SqliteFile::Query& row) {
  if (row.type(1) != SqliteFile::Column::Integer) return std::nullopt;
  const std::int64_t type = row.integer(1);
  const SqliteFile::Column column = row.type(2);
  if (type == kIntType && column == SqliteFile::Column::Integer) {
    const std::int64_t value = row.integer(2);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
  }
  if (type == kFloatType && column == SqliteFile::Column::Real) {
    const double value = row.real(2);
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(value);
  }
  if (type == kStringType && column == SqliteFile::Column::Text) return std::string(row.text(2));
  return std::nullopt;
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
  query.bind(2, kIntType).bind(3, static_cast<std::int64_t>(value));
}

void bindValue(SqliteFile::Query& query, float value) {
  query.bind(2, kFloatType).bind(3, static_cast<double>(value));
}

void bindValue(SqliteFile::Query& query, const std::string& value) {
  query.bind(2, kStringType).bind(3, std::string_view(value));
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::open(const std::filesystem::path& dir, Log& log) {
  std::error_code made;
  fs::create_directories(dir, made);
  if (made) return unwritable(dir, made.message(), log);
  const fs::path path = dir / kFileName;
  Opened opened = openFile(path);
  if (opened.finding.verdict == Verdict::Corrupt) {
    std::string error;
    const auto moved = moveAside(path, error);
    if (!moved) return unwritable(dir, "cannot move a corrupt store aside: " + error, log);
    const bool restored = restoreBackup(path);
    log.error("PrefStore: the store " + path.string() + " was corrupt (" + opened.finding.reason +
              "); moved it to " + moved->string() +
              (restored ? " and went back to the backup of the previous start"
                        : " and started a fresh store"));
    opened = openFile(path);
  }
  if (!opened.file) return unwritable(dir, opened.finding.reason, log);
  std::unique_ptr<PrefStore> store(new PrefStore(log, std::move(opened.file), path));
  store->load();
  store->keepBackup();
  return store;
}

fs::path PrefStore::backupPath(const fs::path& store) {
  return withSuffix(store, ".backup");
}

// A whole copy the store opens cleanly, or nothing: a backup that is itself corrupt is dropped.
bool PrefStore::restoreBackup(const fs::path& path) {
  const fs::path backup = backupPath(path);
  if (!present(backup)) return false;
  std::error_code code;
  fs::copy_file(backup, path, fs::copy_options::overwrite_existing, code);
  if (!code && openFile(path).file) return true;
  for (const char* sibling : {"", "-wal", "-shm"}) fs::remove(withSuffix(path, sibling), code);
  fs::remove(backup, code);
  return false;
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

std::unique_ptr<PrefStore> PrefStore::unwritable(const std::filesystem::path& dir,
                                                 const std::string& reason, Log& log) {
  log.error("PrefStore: cannot write the data folder " + dir.string() + " (" + reason +
            "); preferences are kept in memory only and will not be saved");
  return inMemory(log);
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

void PrefStore::save() {
  if (commit() && file_) file_->checkpoint();
}

// The engine retries every frame, so only the first failure in a row is logged: a full disk
// must not flood the log and push out the lines that explain it.
bool PrefStore::commit() {
  if (!hasPendingChanges()) return true;
  if (file_ && !writeChanges()) {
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

void PrefStore::load() {
  auto rows = file_->query(kSelectAll);
  while (rows.next()) {
    std::string key(rows.text(0));
    if (auto value = decode(rows)) {
      values_.emplace(std::move(key), std::move(*value));
    } else {
      log_.error("PrefStore: skipped the saved value of \"" + key +
                 "\" (unknown type or unreadable value)");
    }
  }
  if (rows.failed()) {
    log_.error("PrefStore: could not read every saved value (" + file_->lastError() + ")");
  }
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
