// What a player's save folder can hold, through the real program: whatever is found, a start
// keeps the coins and unlocks of the last good start or says why it could not.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AppTest.h"
#include "platform/SqliteFile.h"

namespace fb {
namespace {

namespace fs = std::filesystem;
using test::quoted;
using Values = std::vector<std::string>;

class Saves : public ::testing::Test {
 public:
  fs::path data() const { return dir.path() / "data"; }
  fs::path store() const { return data() / "prefs.db"; }
  test::RunResult run(const std::string& script) {
    return test::farebox("--headless --data-dir " + quoted(data()) + " --script " +
                         quoted(dir.write("script.txt", script)));
  }
  // Coins earned and a bus bought in one run, then a second start, which keeps them as the
  // backup.
  void playTwice() {
    ASSERT_EQ(run("0 set-pref int coins 65000\n0 set-pref int InventoryItemUnlocked3 1\n"
                  "0.1 quit\n")
                  .status,
              0);
    ASSERT_EQ(run("0.1 quit\n").status, 0);
  }
  void exec(const char* sql) {
    std::string error;
    auto raw = SqliteFile::open(store(), error);
    ASSERT_TRUE(raw) << error;
    ASSERT_TRUE(raw->exec(sql)) << sql << ": " << raw->lastError();
  }
  Values prefsAfterAStart(test::RunResult& r) {
    r = run("0.01 dump prefs\n0.01 quit\n");
    return test::linesStartingWith(r.output, "pref ");
  }
  bool holds(const Values& prefs, const std::string& line) {
    return std::find(prefs.begin(), prefs.end(), line) != prefs.end();
  }
  test::TempDir dir;
};

struct Damage {
  const char* what;
  std::function<void(Saves&)> spoil;
};

class SavesDamaged : public Saves, public ::testing::WithParamInterface<Damage> {};

TEST_P(SavesDamaged, GoBackToTheBackupWithAnErrorLine) {
  ASSERT_NO_FATAL_FAILURE(playTwice());
  GetParam().spoil(*this);
  test::RunResult r;
  const Values prefs = prefsAfterAStart(r);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(holds(prefs, "pref coins int 65000")) << r.output;
  EXPECT_TRUE(holds(prefs, "pref InventoryItemUnlocked3 int 1")) << r.output;
  EXPECT_NE(r.output.find("went back to the backup of the previous start"), std::string::npos)
      << r.output;
  // The backup survives the start that restored it: the next damage still finds it.
  GetParam().spoil(*this);
  const Values again = prefsAfterAStart(r);
  EXPECT_TRUE(holds(again, "pref coins int 65000")) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Store, SavesDamaged,
    ::testing::Values(Damage{"empty", [](Saves& s) { fs::resize_file(s.store(), 0); }},
                      Damage{"one_byte", [](Saves& s) { fs::resize_file(s.store(), 1); }},
                      Damage{"one_byte_short",
                             [](Saves& s) {
                               fs::resize_file(s.store(), fs::file_size(s.store()) - 1);
                             }},
                      Damage{"prefs_without_its_key",
                             [](Saves& s) {
                               s.exec("CREATE TABLE copy AS SELECT * FROM prefs");
                               s.exec("DROP TABLE prefs");
                               s.exec("ALTER TABLE copy RENAME TO prefs");
                             }}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace fb
