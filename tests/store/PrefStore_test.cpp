/*
 * Checks a preference store by what it returns, what it logs and what it leaves on disk, and
 * checks how the data folder is chosen. Most tests open a store on a temporary folder, change it
 * in memory and let a commit or the destructor write prefs.db; opening it again shows what reached
 * the file. Damage is planted between two opens, as raw bytes or through a separate SQLite
 * connection. The backup tests need at least two starts before the damage, because a start backs
 * up the store it finds, before that session's own changes.
 */
#include "store/PrefStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "store/DataDir.h"
#include "store/SqliteFile.h"
#include "support/TempDir.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

using test::TempDir;

// A file that is missing gives an empty string, the same as an empty file. Comparisons of logs
// that may never have existed rely on that.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (in) bytes << in.rdbuf();
  return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  // The stream is a temporary, so it is closed and its bytes are written out by the end of this
  // statement. An existing file is cut to nothing first.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string randomBytes(std::size_t size, unsigned seed) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated, while different
  // seeds keep the planted files distinct.
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

bool sameBits(const PrefStore::Value& a, const PrefStore::Value& b) {
  // Types are compared first, so an int 2 and a float 2.0 differ, and the std::get below cannot
  // throw.
  if (a.index() != b.index()) return false;
  if (const auto* x = std::get_if<float>(&a)) {
    // Comparing floats with == would take 0.0 and -0.0 for the same value; their bit patterns
    // differ in the sign bit.
    return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

std::vector<fs::path> corruptFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // A store's logs move aside with it under the same corrupt name plus a suffix. Skipping them
    // makes the count one per damaged store.
    const bool sibling = name.ends_with("-wal") || name.ends_with("-shm");
    if (name.find(".corrupt-") != std::string::npos && !sibling) found.push_back(entry.path());
  }
  return found;
}

class PrefStoreTest : public ::testing::Test {
 protected:
  // Each call is one start of the game. Where the result is dropped, as in a bare open(), the
  // store is destroyed at the end of that statement, which makes a whole start and stop.
  std::unique_ptr<PrefStore> open() { return PrefStore::open(dir_.path(), log_); }
  fs::path file() const { return dir_.path() / "prefs.db"; }
  std::size_t errors() const {
    return static_cast<std::size_t>(
        std::count_if(log_.lines().begin(), log_.lines().end(),
                      [](const LogLine& line) { return line.level == LogLine::Level::Error; }));
  }
  // What the file holds for `key`, read beside the store that has it open.
  std::optional<std::int64_t> storedInt(const std::string& key) {
    // Gives nullopt both when the file cannot be opened and when the key has no row, so a value
    // that is set but not committed reads as nullopt.
    std::string error;
    auto raw = SqliteFile::open(file(), error);
    if (!raw) return std::nullopt;
    auto query = raw->query("SELECT value FROM prefs WHERE key = ?1");
    query.bind(1, std::string_view(key));
    if (!query.next()) return std::nullopt;
    return query.integer(0);
  }
  // The connection closes when the call returns, so consecutive calls each work on their own. A
  // failed ASSERT leaves only this helper; the calling test goes on.
  void execRaw(const char* sql) {
    std::string error;
    auto raw = SqliteFile::open(file(), error);
    ASSERT_TRUE(raw) << error;
    ASSERT_TRUE(raw->exec(sql)) << sql << ": " << raw->lastError();
  }

  TempDir dir_;
  Log log_;
};

TEST_F(PrefStoreTest, ValuesRoundTripBitExactAcrossReopen) {
  // The keys are unique, since the check below finds each entry by key. "before\0after" needs its
  // explicit length of 6 + 1 + 5 = 12, because a string built from the bare literal would end at
  // the zero byte.
  const std::vector<PrefStore::Entry> cases = {
      {"int.zero", 0},
      {"int.negative", -42},
      {"int.min", std::numeric_limits<std::int32_t>::min()},
      {"int.max", std::numeric_limits<std::int32_t>::max()},
      {"float.tenth", 0.1f},
      {"float.negative-zero", -0.0f},
      {"float.tiny", 1e-38f},
      {"float.denormal", std::numeric_limits<float>::denorm_min()},
      {"float.max", std::numeric_limits<float>::max()},
      {"float.lowest", std::numeric_limits<float>::lowest()},
      {"float.infinity", std::numeric_limits<float>::infinity()},
      {"float.minus-infinity", -std::numeric_limits<float>::infinity()},
      {"string.empty", std::string()},
      {"string.quotes", std::string("say \"hi\" and 'bye'")},
      {"string.sql", std::string("x'); DROP TABLE prefs; --")},
      {"string.newlines", std::string("line one\nline two\r\n\ttab")},
      {"string.unicode", std::string("Fahrgäste 乗客 🚌")},
      {"string.nul", std::string("before\0after", 12)},
      {"string.long", std::string(100000, 'z')},
  };
  {
    auto store = open();
    for (const auto& [key, value] : cases) {
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The setter is picked by the type the variant holds. With the wrong one, an int case
            // could be converted to float and the test would no longer check what its name says.
            if constexpr (std::is_same_v<T, std::int32_t>) store->setInt(key, v);
            if constexpr (std::is_same_v<T, float>) store->setFloat(key, v);
            if constexpr (std::is_same_v<T, std::string>) store->setString(key, v);
          },
          value);
    }
    ASSERT_TRUE(store->commit());
  }
  auto store = open();
  EXPECT_EQ(errors(), 0u);
  const auto entries = store->entries();
  ASSERT_EQ(entries.size(), cases.size());
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const PrefStore::Entry& e) { return e.key == key; });
    ASSERT_NE(found, entries.end());
    EXPECT_TRUE(sameBits(found->value, value));
    // The cast holds only while the enumerators of Type are numbered in the order of the
    // alternatives in Value; reordering either one breaks this line.
    EXPECT_EQ(store->typeOf(key), static_cast<PrefStore::Type>(value.index()));
  }
}

TEST_F(PrefStoreTest, WrongTypeOrMissingKeyGivesTheFallback) {
  constexpr std::int32_t kInt = -1;
  constexpr float kFloat = 9.5f;
  const std::string kString = "fallback";
  // Each row lists what the three typed getters must answer for one key: the stored value from the
  // matching getter and the caller's fallback from the other two. A missing key gives three
  // fallbacks.
  struct Case {
    std::string key;
    std::int32_t asInt;
    float asFloat;
    std::string asString;
  };
  const std::vector<Case> cases = {
      {"i", 5, kFloat, kString},
      {"f", kInt, 2.5f, kString},
      {"s", kInt, kFloat, "text"},
      {"missing", kInt, kFloat, kString},
  };
  {
    // There is no commit here; the destructor writes the values at the end of the block, before
    // the same folder is opened again below.
    auto store = open();
    store->setInt("i", 5);
    store->setFloat("f", 2.5f);
    store->setString("s", "text");
  }
  // The same values are checked in a store that never had a file and in one loaded from disk, so
  // types must hold both when set and when read back.
  auto live = PrefStore::inMemory(log_);
  live->setInt("i", 5);
  live->setFloat("f", 2.5f);
  live->setString("s", "text");
  auto reopened = open();
  for (const PrefStore* store : {live.get(), reopened.get()}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.key + (store->persistent() ? " (reopened)" : " (in memory)"));
      EXPECT_EQ(store->getInt(c.key, kInt), c.asInt);
      EXPECT_EQ(store->getFloat(c.key, kFloat), c.asFloat);
      EXPECT_EQ(store->getString(c.key, kString), c.asString);
      EXPECT_EQ(store->hasKey(c.key), c.key != "missing");
    }
  }
}

TEST_F(PrefStoreTest, NanIsRefusedWithAnErrorLine) {
  auto store = open();
  store->setFloat("sfx", 0.5f);
  store->setFloat("sfx", std::numeric_limits<float>::quiet_NaN());
  // The refused NaN leaves the earlier value in place instead of removing the key or storing
  // something else.
  EXPECT_EQ(store->getFloat("sfx"), 0.5f);
  EXPECT_TRUE(log_.contains("NaN"));
}

TEST_F(PrefStoreTest, DeletesPersistAfterCommit) {
  {
    auto store = open();
    store->setInt("a", 1);
    store->setInt("b", 2);
    store->setString("c", "three");
    ASSERT_TRUE(store->commit());
    store->deleteKey("b");
    ASSERT_TRUE(store->commit());
  }
  {
    auto store = open();
    EXPECT_EQ(store->getInt("a"), 1);
    EXPECT_FALSE(store->hasKey("b"));
    EXPECT_EQ(store->getString("c"), "three");
    // Keys written after a delete-all in the same commit must survive it.
    store->deleteAll();
    // The file still holds "a" as an int at this point, so this one commit has to remove the old
    // row and store the same key with another type.
    store->setFloat("a", 4.0f);
    ASSERT_TRUE(store->commit());
  }
  {
    auto store = open();
    // Only the float "a" may be left: "c" went with the delete-all, and "b" was deleted in the
    // first session.
    ASSERT_EQ(store->entries().size(), 1u);
    EXPECT_EQ(store->getFloat("a"), 4.0f);
    store->deleteAll();
    ASSERT_TRUE(store->commit());
  }
  EXPECT_TRUE(open()->entries().empty());
}

TEST_F(PrefStoreTest, PendingChangesFollowRealChangesOnly) {
  struct Step {
    const char* what;
    std::function<void(PrefStore&)> act;
    bool pending;
  };
  // The steps run in order on one store and build on each other. Setting x to 2.0f counts as a
  // change because it held an int 2, and y going from 0.0f to -0.0f counts because the bits
  // differ.
  const std::vector<Step> steps = {
      {"new key", [](PrefStore& s) { s.setInt("x", 1); }, true},
      {"same value again", [](PrefStore& s) { s.setInt("x", 1); }, false},
      {"new value", [](PrefStore& s) { s.setInt("x", 2); }, true},
      {"same number as another type", [](PrefStore& s) { s.setFloat("x", 2.0f); }, true},
      {"zero", [](PrefStore& s) { s.setFloat("y", 0.0f); }, true},
      {"negative zero is another value", [](PrefStore& s) { s.setFloat("y", -0.0f); }, true},
      {"same string", [](PrefStore& s) { s.setString("z", "a"); }, true},
      {"delete a missing key", [](PrefStore& s) { s.deleteKey("missing"); }, false},
      {"delete a key", [](PrefStore& s) { s.deleteKey("x"); }, true},
      {"delete all", [](PrefStore& s) { s.deleteAll(); }, true},
  };
  auto store = open();
  EXPECT_FALSE(store->hasPendingChanges());
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(*store);
    EXPECT_EQ(store->hasPendingChanges(), step.pending);
    // Committing after each step clears the flag, so the next step's answer comes from that step
    // alone. A commit with nothing pending must succeed too.
    EXPECT_TRUE(store->commit());
    EXPECT_FALSE(store->hasPendingChanges());
  }
}

TEST_F(PrefStoreTest, OnlyCommitsAndTheDestructorReachTheFile) {
  auto store = open();
  store->setInt("coins", 5);
  // Setting a value changes only memory, so a second connection finds no row until the commit.
  EXPECT_EQ(storedInt("coins"), std::nullopt);
  ASSERT_TRUE(store->commit());
  EXPECT_EQ(storedInt("coins"), 5);
  store->setInt("coins", 6);
  // Destroying the store writes the 6 without a commit call, and also closes it before the file is
  // opened again.
  store.reset();
  EXPECT_EQ(open()->getInt("coins"), 6);
  EXPECT_EQ(errors(), 0u);
}

TEST_F(PrefStoreTest, FailedCommitLogsAndKeepsTheChangesPending) {
  auto store = open();
  store->setInt("coins", 5);
  std::string error;
  auto rival = SqliteFile::open(file(), error);
  ASSERT_TRUE(rival) << error;
  // While this second connection holds its transaction open, the store cannot write and its
  // commits fail.
  ASSERT_TRUE(rival->begin());
  EXPECT_FALSE(store->commit());
  // A change made between two failed commits joins the ones already waiting, so the first commit
  // that succeeds must write both coins and stars.
  store->setInt("stars", 2);
  EXPECT_FALSE(store->commit());
  EXPECT_TRUE(store->hasPendingChanges());
  // Retried every frame, so a lasting failure is told once.
  EXPECT_EQ(log_.count("could not save"), 1u);
  rival->rollback();
  EXPECT_TRUE(store->commit());
  EXPECT_TRUE(log_.contains("works again"));
  store.reset();
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("coins"), 5);
  EXPECT_EQ(reopened->getInt("stars"), 2);
}

TEST_F(PrefStoreTest, CorruptStoreIsMovedAsideWithItsLogAndReplaced) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const std::vector<Case> cases = {
      {"garbage bytes",
       [this] {
         writeBytes(file(), randomBytes(8192, 1));
         writeBytes(fs::path(file()) += "-wal", randomBytes(1000, 2));
       }},
      {"unrelated database",
       [this] {
         execRaw("CREATE TABLE cars(id INTEGER PRIMARY KEY, name TEXT)");
         execRaw("INSERT INTO cars(name) VALUES('bus')");
       }},
      {"store with the wrong columns",
       [this] {
         execRaw("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
         execRaw("PRAGMA application_id = 1178750808");
       }},
      {"truncated store",
       [this] {
         {
           auto store = open();
           // The values alone take 300 * 500 = 150,000 bytes, so the file spans many pages and
           // cutting it in half below removes real content.
           for (int i = 0; i < 300; ++i) store->setString(std::to_string(i), std::string(500, 'x'));
         }
         fs::resize_file(file(), fs::file_size(file()) / 2);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty folder, so there is no backup to go back to, and the moved
    // file counted below belongs to this case.
    fs::remove_all(dir_.path());
    fs::create_directories(dir_.path());
    c.spoil();
    // Both files are read before the open, since opening moves them. If a case leaves no log, the
    // log reads as empty here and again beside the moved file, and the comparison still holds.
    const std::string bytes = readBytes(file());
    const std::string wal = readBytes(fs::path(file()) += "-wal");
    log_.clear();

    auto store = open();
    ASSERT_TRUE(store->persistent());
    EXPECT_TRUE(store->entries().empty());
    const auto moved = corruptFiles(dir_.path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(readBytes(moved[0]) == bytes);
    EXPECT_TRUE(readBytes(fs::path(moved[0]) += "-wal") == wal);
    // The whole move is told in one line, which has to name the new path so that the player can
    // find the old file.
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(log_.lines()[0].level, LogLine::Level::Error);
    EXPECT_NE(log_.lines()[0].text.find("corrupt"), std::string::npos);
    EXPECT_NE(log_.lines()[0].text.find(moved[0].string()), std::string::npos);

    store->setInt("coins", 3);
    store.reset();
    EXPECT_EQ(open()->getInt("coins"), 3);
    // The count is still one, so the replacement store was closed and opened again without any
    // further message.
    EXPECT_EQ(log_.lines().size(), 1u);
  }
}

TEST_F(PrefStoreTest, EachCorruptStoreGetsItsOwnName) {
  for (unsigned seed = 0; seed < 3; ++seed) {
    writeBytes(file(), randomBytes(4096, seed));
    // The dropped result closes the new store at once, so the next round can overwrite its file.
    // The rounds follow each other closely, so a corrupt name made from the clock alone could
    // repeat.
    open();
  }
  EXPECT_EQ(corruptFiles(dir_.path()).size(), 3u);
  EXPECT_EQ(log_.count("was corrupt"), 3u);
}

TEST_F(PrefStoreTest, BadRowsAreSkippedAndTheRestKept) {
  // The first member is the key as the log quotes it, with unprintable bytes written as \x
  // escapes, and the second plants the row. 1099511627776 is 2 to the 40th, beyond a 32-bit int,
  // and 1e300 is beyond the range of a float.
  const std::vector<std::pair<std::string, const char*>> bad = {
      {"unknown-type", "INSERT INTO prefs VALUES('unknown-type', 7, 1)"},
      {"type-as-text", "INSERT INTO prefs VALUES('type-as-text', 'int', 1)"},
      {"int-as-text", "INSERT INTO prefs VALUES('int-as-text', 0, 'twelve')"},
      {"int-too-big", "INSERT INTO prefs VALUES('int-too-big', 0, 1099511627776)"},
      {"float-as-text", "INSERT INTO prefs VALUES('float-as-text', 1, 'half')"},
      {"float-too-big", "INSERT INTO prefs VALUES('float-too-big', 1, 1e300)"},
      {"string-as-blob", "INSERT INTO prefs VALUES('string-as-blob', 2, x'00ff')"},
      {"string-null", "INSERT INTO prefs VALUES('string-null', 2, NULL)"},
      {"key-cut\\x00", "INSERT INTO prefs VALUES(CAST(x'6b65792d63757400' AS TEXT), 0, 1)"},
      {"key\\x07bell", "INSERT INTO prefs VALUES(CAST(x'6b65790762656c6c' AS TEXT), 0, 1)"},
      {"key\\xffbyte", "INSERT INTO prefs VALUES(CAST(x'6b6579ff62797465' AS TEXT), 0, 1)"},
      {"key-blob", "INSERT INTO prefs VALUES(x'6b65792d626c6f62', 0, 1)"},
  };
  {
    auto store = open();
    store->setInt("coins", 70);
    store->setString("name", "driver");
  }
  for (const auto& [key, sql] : bad) execRaw(sql);

  // Only one start came before this one and it found no store, so there is no backup to prefer and
  // the good rows are kept. DamagedRowsPreferTheBackup covers the other outcome.
  auto store = open();
  EXPECT_EQ(store->getInt("coins"), 70);
  EXPECT_EQ(store->getString("name"), "driver");
  EXPECT_EQ(store->entries().size(), 2u);
  EXPECT_EQ(errors(), bad.size());
  // Each key is searched with its quotes, so a key that is part of a longer one would not be
  // counted twice.
  for (const auto& [key, sql] : bad) EXPECT_EQ(log_.count("\"" + key + "\""), 1u) << key;
  EXPECT_TRUE(corruptFiles(dir_.path()).empty());
  store.reset();
  log_.clear();
  EXPECT_EQ(open()->entries().size(), 2u);
  EXPECT_EQ(errors(), 0u) << "rows that cannot be read back are dropped once told";
}

TEST_F(PrefStoreTest, UnwritableFolderGivesAWorkingMemoryStore) {
  const fs::path blocker = dir_.path() / "blocker";
  writeBytes(blocker, "a regular file");
  fs::create_directories(dir_.path() / "taken" / "prefs.db");
  // Three ways to fail: a folder below a regular file, a regular file where the folder should be,
  // and a folder whose prefs.db is itself a directory.
  const std::vector<fs::path> folders = {blocker / "data", blocker, dir_.path() / "taken"};
  for (const auto& folder : folders) {
    SCOPED_TRACE(folder.string());
    log_.clear();
    auto store = PrefStore::open(folder, log_);
    EXPECT_FALSE(store->persistent());
    ASSERT_EQ(errors(), 1u);
    EXPECT_TRUE(log_.contains("cannot write the data folder " + folder.string()));
    store->setInt("coins", 9);
    // A store in memory still accepts commits and clears its pending changes, so a game that
    // commits as usual sees no failure.
    EXPECT_TRUE(store->commit());
    EXPECT_FALSE(store->hasPendingChanges());
    EXPECT_EQ(store->getInt("coins"), 9);
  }
  EXPECT_EQ(readBytes(blocker), "a regular file");
}

TEST_F(PrefStoreTest, EntriesAreSortedByKey) {
  // The order is by bytes, not by language: the empty key comes first, "Mid" before "alpha"
  // because capitals sort lower, "beta.10" before "beta.2", and "ä" last.
  std::vector<std::string> keys = {"zeta", "alpha", "Mid", "beta.2", "beta.10", "ä", ""};
  std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
  {
    auto store = open();
    // Each value is the key's place in the shuffled list, which the loop below looks up again to
    // show that sorting kept keys and values together.
    for (std::size_t i = 0; i < keys.size(); ++i) store->setInt(keys[i], static_cast<int>(i));
  }
  auto store = open();
  const auto entries = store->entries();
  ASSERT_EQ(entries.size(), keys.size());
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                             [](const auto& a, const auto& b) { return a.key < b.key; }));
  for (const auto& entry : entries) {
    const auto at = std::find(keys.begin(), keys.end(), entry.key) - keys.begin();
    EXPECT_EQ(std::get<std::int32_t>(entry.value), at) << entry.key;
  }
}

// Sets or unsets environment variables for one scope and puts the old values back after.
class EnvScope {
 public:
  void set(const char* name, const std::optional<std::string>& value) {
    // Only the first set of a name saves the old value. Saving again on a second set would record
    // the test's own value, and the destructor would put that back.
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name);
      // An unset variable is kept as nullopt, apart from one set to an empty string, so that the
      // destructor unsets it again.
      saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    }
    apply(name, value);
  }
  ~EnvScope() {
    for (const auto& [name, value] : saved_) apply(name.c_str(), value);
  }

 private:
  static void apply(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DataDirTest, ResolvesTheCommandLineThenXdgThenHome) {
  using Env = std::optional<std::string>;
  struct Case {
    const char* what;
    std::optional<fs::path> cli;
    Env xdg;
    Env home;
    fs::path expected;
  };
  // "farebox" is added below an XDG folder but not to a command-line path, which is used as given.
  // Empty or relative XDG values count as unset, and so does an empty command-line path.
  const std::vector<Case> cases = {
      {"command line wins", fs::path("/games/bus"), "/xdg", "/home/u", "/games/bus"},
      {"relative command line kept", fs::path("play-data"), "/xdg", "/home/u", "play-data"},
      {"empty command line ignored", fs::path(), "/xdg", "/home/u", "/xdg/farebox"},
      {"xdg when absolute", std::nullopt, "/xdg", "/home/u", "/xdg/farebox"},
      {"empty xdg", std::nullopt, "", "/home/u", "/home/u/.local/share/farebox"},
      {"relative xdg", std::nullopt, "xdg", "/home/u", "/home/u/.local/share/farebox"},
      {"no xdg", std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/farebox"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scope for each case puts the real environment back before the next case, even when a
    // check fails.
    EnvScope env;
    env.set("XDG_DATA_HOME", c.xdg);
    env.set("HOME", c.home);
    EXPECT_EQ(DataDir::resolve(c.cli), c.expected);
  }
}

TEST(DataDirTest, WithoutHomeFallsBackToTheAccountsFolder) {
  EnvScope env;
  env.set("XDG_DATA_HOME", std::nullopt);
  env.set("HOME", std::nullopt);
  const fs::path dir = DataDir::resolve(std::nullopt);
  // The account's folder differs between machines, so only the form of the path is checked.
  EXPECT_TRUE(dir.is_absolute());
  EXPECT_TRUE(dir.string().ends_with(".local/share/farebox"));
}

}  // namespace
}  // namespace fb

namespace fb {
namespace {

class PrefStoreBackupTest : public PrefStoreTest {
 protected:
  fs::path backup() const { return dir_.path() / "prefs.db.backup"; }
  void spoil(const fs::path& path, unsigned seed) {
    writeBytes(path, randomBytes(8192, seed));
    // The old logs go too, so that the random bytes stand alone and SQLite cannot bring pages back
    // from a log left by an earlier session.
    fs::remove(fs::path(path) += "-wal");
    fs::remove(fs::path(path) += "-shm");
  }
};

TEST_F(PrefStoreBackupTest, ACorruptStoreFallsBackToTheStoreAsThePreviousStartFoundIt) {
  {
    auto first = open();
    first->setInt("coins", 700);
    first->setString("unlocked", "0,1,2");
  }
  {
    auto second = open();  // keeps what the first session left as the backup
    second->setInt("coins", 900);
  }
  // The second session's 900 was only in this file, so it is lost; the backup was made when that
  // session started and holds 700.
  spoil(file(), 7);
  auto store = open();
  EXPECT_EQ(store->getInt("coins"), 700);
  EXPECT_EQ(store->getString("unlocked"), "0,1,2");
  EXPECT_EQ(log_.count("went back to the backup of the previous start"), 1u);
  EXPECT_EQ(corruptFiles(dir_.path()).size(), 1u) << "the corrupt file is kept for a look";
}

TEST_F(PrefStoreBackupTest, ACorruptBackupIsDroppedAndAFreshStoreStarts) {
  // The temporary store lives until the end of the statement, and its destructor then writes the
  // 5.
  open()->setInt("coins", 5);
  // This start finds the saved store and makes the backup that is spoiled below.
  open();
  spoil(file(), 8);
  spoil(backup(), 9);
  auto store = open();
  EXPECT_TRUE(store->entries().empty());
  EXPECT_EQ(log_.count("started a fresh store"), 1u);
  store->setInt("coins", 6);
  store.reset();
  EXPECT_EQ(open()->getInt("coins"), 6);
}

// The disk fills up under a running game: every commit fails and says so, the game keeps its
// values in memory, and the file keeps the last commit that went through. Run in a child, whose
// file-size limit stands in for the full disk.
TEST_F(PrefStoreBackupTest, AFullDiskKeepsThePreviousStateAndTheGameGoesOn) {
  {
    auto store = open();
    store->setInt("coins", 460);
    store->setFloat("MusicVolume", 0.5f);
  }
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  // The child must not use gtest's checks, whose results would stay in its own process; it reports
  // through its exit code.
  if (child == 0) {
    // By default this signal ends a process that writes past its file-size limit. Ignored, the
    // write fails with an error instead, which is what a full disk looks like to the store.
    std::signal(SIGXFSZ, SIG_IGN);
    Log log;
    auto store = PrefStore::open(dir_.path(), log);
    // The limit is 65,536 bytes and the string below has 1,048,576 characters, so the commit
    // cannot fit. It is set only after the store is open, so opening is not affected.
    rlimit limit{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    store->setInt("coins", 2460);
    store->setString("UnlockedBuses", std::string(1 << 20, '1'));
    const bool first = store->commit();
    store->setInt("coins", 2500);
    const bool second = store->commit();
    const bool kept = store->getInt("coins") == 2500 && store->hasPendingChanges();
    const bool told = log.count("could not save") == 1;
    // _exit skips destructors, so the child neither tries one more save on the way out nor removes
    // the temporary folder that the parent still needs.
    _exit(!first && !second && kept && told ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "commits failed, were told once and the values stayed";
  auto store = open();
  // The parent sees the last commit from before the fork: neither 2460 nor 2500 got through, and
  // no part of the long string did.
  EXPECT_EQ(store->getInt("coins"), 460);
  EXPECT_EQ(store->getFloat("MusicVolume"), 0.5f);
  EXPECT_FALSE(store->hasKey("UnlockedBuses"));
}

// Whatever is found under the store's name that is not a whole Farebox store is damage, and the
// backup of the previous start takes its place: an empty file too, or a table of the right
// name that is not the one the game makes.
TEST_F(PrefStoreBackupTest, AnythingButAWholeStoreGoesBackToTheBackup) {
  const fs::path outside = dir_.path() / "outside";
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const std::vector<Case> cases = {
      {"empty file", [this] { fs::resize_file(file(), 0); }},
      {"one byte", [this] { fs::resize_file(file(), 1); }},
      {"one byte short", [this] { fs::resize_file(file(), fs::file_size(file()) - 1); }},
      {"prefs without its key",
       [this] {
         // CREATE TABLE AS copies the rows but not the primary key. The coins are all still there,
         // so it is the shape of the table alone that must be refused.
         execRaw("CREATE TABLE copy AS SELECT * FROM prefs");
         execRaw("DROP TABLE prefs");
         execRaw("ALTER TABLE copy RENAME TO prefs");
       }},
      {"a trigger of someone else's",
       [this] { execRaw("CREATE TRIGGER keep AFTER DELETE ON prefs BEGIN SELECT 1; END"); }},
      {"link to a missing file",
       [this, outside] {
         fs::remove(file());
         fs::create_symlink(outside / "missing.db", file());
       }},
      {"link to an empty file",
       [this, outside] {
         fs::remove(file());
         writeBytes(outside / "empty.db", "");
         fs::create_symlink(outside / "empty.db", file());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_.path());
    // Making this subfolder also makes the store's folder again, which the line above removed.
    fs::create_directories(outside);
    {
      auto first = open();
      first->setInt("coins", 700);
      first->setInt("InventoryItemUnlocked3", 1);
    }
    open();  // the backup now holds them
    c.spoil();
    log_.clear();

    auto store = open();
    EXPECT_EQ(store->getInt("coins"), 700);
    EXPECT_EQ(store->getInt("InventoryItemUnlocked3"), 1);
    EXPECT_EQ(log_.count("went back to the backup of the previous start"), 1u);
    EXPECT_EQ(corruptFiles(dir_.path()).size(), 1u);
    EXPECT_FALSE(fs::exists(outside / "missing.db")) << "a link is never followed";
    // In the rounds that never make this file it reads as empty as well, so the check has meaning
    // only for the last case.
    EXPECT_EQ(readBytes(outside / "empty.db"), "");
    store.reset();
    log_.clear();
    auto again = open();
    EXPECT_EQ(again->getInt("coins"), 700) << "the backup still holds the coins";
    EXPECT_EQ(errors(), 0u);
  }
}

// A start killed while it puts the backup in a corrupt store's place leaves one of these; the
// next start must still find the player's coins and leave no half-done restore behind. The
// restore copies the backup beside the store, moves the store's logs aside, links the store to
// its corrupt name and renames the copy over it.
TEST_F(PrefStoreBackupTest, AStartKilledWhileRestoringLeavesTheNextTheBackup) {
  const fs::path restore = dir_.path() / "prefs.db.restore";
  const fs::path aside = dir_.path() / "prefs.db.corrupt-20260101-000000";
  const auto plus = [](fs::path path, const char* suffix) { return path += suffix; };
  // Copies the first half of a file, as a copy cut off midway would leave it; 8192 bytes become
  // 4096.
  const auto half = [](const fs::path& from, const fs::path& to) {
    const std::string bytes = readBytes(from);
    writeBytes(to, bytes.substr(0, bytes.size() / 2));
  };
  struct Case {
    const char* what;
    // Each case rebuilds the folder as it stands after a certain number of the steps listed above,
    // so the plants must follow the same order as the real restore.
    std::function<void()> plant;  // run on a corrupt store with its logs and a good backup
    const char* told;
  };
  const char* restored = "went back to the backup of the previous start";
  const std::vector<Case> cases = {
      {"copy half written", [&] { half(backup(), plus(restore, ".tmp")); }, restored},
      {"copy empty", [&] { writeBytes(restore, ""); }, restored},
      {"copy half there", [&] { half(backup(), restore); }, restored},
      {"copy whole, its check's logs left",
       [&] {
         fs::copy_file(backup(), restore);
         writeBytes(plus(restore, "-wal"), randomBytes(4096, 3));
         writeBytes(plus(restore, "-shm"), randomBytes(32768, 4));
       },
       restored},
      {"store's log moved aside, not its index",
       [&] {
         fs::copy_file(backup(), restore);
         fs::rename(plus(file(), "-wal"), plus(aside, "-wal"));
       },
       restored},
      {"store linked to its corrupt name",
       [&] {
         fs::copy_file(backup(), restore);
         fs::rename(plus(file(), "-wal"), plus(aside, "-wal"));
         fs::rename(plus(file(), "-shm"), plus(aside, "-shm"));
         fs::create_hard_link(file(), aside);
       },
       restored},
      {"store renamed aside where links fail",
       [&] {
         fs::copy_file(backup(), restore);
         fs::rename(plus(file(), "-wal"), plus(aside, "-wal"));
         fs::rename(plus(file(), "-shm"), plus(aside, "-shm"));
         // Nothing is left under the store's own name here, so the start cannot report a corrupt
         // store; it has to notice the waiting copy instead, hence the other message.
         fs::rename(file(), aside);
       },
       "was being put back from its backup when the game stopped"},
      {"copy in place, the store's logs beside it",
       [&] {
         fs::create_hard_link(file(), aside);
         fs::copy_file(backup(), restore);
         // The restored store now sits beside the random logs of the corrupt one. The next start
         // must still read 700 and not take those logs for its own.
         fs::rename(restore, file());
       },
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_.path());
    fs::create_directories(dir_.path());
    {
      auto first = open();
      first->setInt("coins", 700);
      first->setInt("InventoryItemUnlocked3", 1);
    }
    open()->setInt("coins", 900);  // the backup now holds the first session's coins
    spoil(file(), 11);
    // spoil has just removed the logs, so random ones are planted for the corrupt store; several
    // cases need them there to move aside.
    writeBytes(plus(file(), "-wal"), randomBytes(4096, 12));
    writeBytes(plus(file(), "-shm"), randomBytes(32768, 13));
    c.plant();
    log_.clear();

    auto store = open();
    EXPECT_EQ(store->getInt("coins"), 700);
    EXPECT_EQ(store->getInt("InventoryItemUnlocked3"), 1);
    // A null text means the case expects no particular message; the values and the leftovers are
    // still checked.
    if (c.told != nullptr) {
      EXPECT_EQ(log_.count(c.told), 1u);
    }
    for (const char* left : {"", ".tmp", "-wal", "-shm", "-journal"}) {
      // symlink_status looks at the name itself, so even a link that points nowhere would count as
      // a leftover. The empty suffix stands for the copy itself.
      EXPECT_FALSE(fs::exists(fs::symlink_status(plus(restore, left)))) << left;
    }
    store.reset();
    log_.clear();
    EXPECT_EQ(open()->getInt("coins"), 700) << "the backup still holds the coins";
    EXPECT_EQ(errors(), 0u);
  }
}

// A real start killed before each rename or link of a restore, with hard links and without:
// the next start still finds the player's coins and leaves no restore copy behind.
TEST_F(PrefStoreBackupTest, AStartKilledAtEachStepOfARestoreLosesNoCoin) {
  for (const char* links : {"links", "nolinks"}) {
    bool finished = false;
    // Each round lets the restore get one step further before the kill, until a run ends by
    // itself. The bound of 20 stops the loop if that never happens.
    for (int step = 1; !finished && step < 20; ++step) {
      SCOPED_TRACE(std::string(links) + ", killed before step " + std::to_string(step));
      fs::remove_all(dir_.path());
      // This line and the next are each a full start and stop: the first saves 700, and the second
      // backs that up before it saves 900.
      open()->setInt("coins", 700);
      open()->setInt("coins", 900);  // the backup now holds the first session's coins
      spoil(file(), 14);
      writeBytes(fs::path(file()) += "-wal", randomBytes(4096, 15));
      writeBytes(fs::path(file()) += "-shm", randomBytes(32768, 16));
      const pid_t child = fork();
      ASSERT_NE(child, -1);
      if (child == 0) {
        const std::string at = std::to_string(step);
        // The restore runs in a separate program, which gets the folder, the step to die before
        // and whether hard links work. execl returns only on failure, and then 127 ends the child.
        execl(PREFSTORE_RESTORER, PREFSTORE_RESTORER, dir_.path().c_str(), at.c_str(), links,
              nullptr);
        _exit(127);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      // Exit code 0 means that the program got through the whole restore, so no later step is left
      // to try.
      finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      // The only other ending allowed is the planned kill. An exit code of 127, or a crash by
      // another signal, fails the test here instead of passing as a killed start.
      ASSERT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << status;
      EXPECT_EQ(open()->getInt("coins"), 700);
      EXPECT_FALSE(fs::exists(fs::symlink_status(dir_.path() / "prefs.db.restore")));
    }
    EXPECT_TRUE(finished) << "the start ends after a few steps";
  }
}

TEST_F(PrefStoreBackupTest, DamagedRowsPreferTheBackup) {
  {
    auto first = open();
    first->setInt("coins", 700);
  }
  {
    auto second = open();
    second->setInt("coins", 900);
  }
  // The row is added to a store that is otherwise whole and holds 900, so a single damaged row
  // must be enough to prefer the backup.
  execRaw(
      "INSERT INTO prefs VALUES(CAST(x'496e76656e746f72794974656d556e6c6f636b656400' AS TEXT), "
      "0, 1)");
  auto store = open();
  // 700 and not 900: the second session's coins are given up for a backup without damage.
  EXPECT_EQ(store->getInt("coins"), 700);
  EXPECT_TRUE(log_.contains("key \"InventoryItemUnlocked\\x00\" is damaged"))
      << log_.lines()[0].text;
  EXPECT_TRUE(log_.contains("(it holds 1 damaged row)"));
  EXPECT_EQ(log_.count("went back to the backup of the previous start"), 1u);
}

// Only a store a game has run on replaces the backup: a fresh one after the store was lost, or
// one without what a first run writes, leaves the backup as it was.
TEST_F(PrefStoreBackupTest, OnlyAStoreAGameRanOnReplacesTheBackup) {
  // These keys mark a store as one that a game has run on; a store without them must not become
  // the backup.
  const std::vector<std::string> firstRun = {"coins"};
  {
    auto store = PrefStore::open(dir_.path(), log_, firstRun);
    store->setInt("coins", 700);
  }
  // This start finds a store that has "coins" and backs it up, and the bytes read next are the
  // reference for the rest of the test.
  PrefStore::open(dir_.path(), log_, firstRun);
  const std::string kept = readBytes(backup());
  ASSERT_FALSE(kept.empty());
  // The logs go with the store, so the next start finds nothing under the store's name.
  for (const fs::path& gone : {file(), fs::path(file()) += "-wal", fs::path(file()) += "-shm"}) {
    fs::remove(gone);
  }
  // This session saves a setting but no "coins", so the start after it finds a store that does not
  // count as played and has to leave the backup alone.
  PrefStore::open(dir_.path(), log_, firstRun)->setInt("MusicVolume", 1);
  PrefStore::open(dir_.path(), log_, firstRun);
  EXPECT_TRUE(readBytes(backup()) == kept);
  EXPECT_EQ(errors(), 0u);
}

// Two games on one save folder: the second plays on a copy and writes nothing, so neither
// overwrites the other's coins; the folder is the first's until its store closes.
TEST_F(PrefStoreTest, ASecondStoreOnTheFolderPlaysOnACopy) {
  auto first = open();
  first->setInt("coins", 700);
  // The commit puts the coins in the file, where the second store can find them while the first is
  // still open.
  ASSERT_TRUE(first->commit());
  auto second = open();
  EXPECT_FALSE(second->persistent());
  EXPECT_EQ(second->getInt("coins"), 700) << "the copy holds the save as it was";
  EXPECT_EQ(log_.count("is in use by another Farebox; this run plays on a copy of it in memory "
                       "and its progress will not be kept"),
            1u);
  second->setInt("coins", 1);
  // The copy closes before the first store saves again. Had it written its 1 to the folder, or
  // kept the folder locked, the checks below would show it.
  second.reset();
  first->setInt("coins", 800);
  first.reset();
  log_.clear();
  auto next = open();
  // With the first store gone, the folder is free again and the new store writes to it as usual.
  EXPECT_TRUE(next->persistent());
  EXPECT_EQ(next->getInt("coins"), 800);
  EXPECT_EQ(errors(), 0u);
}

}  // namespace
}  // namespace fb
