// What a player's save folder can hold, through the real program: whatever is found, a start
// keeps the coins and unlocks of the last good start or says why it could not.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// What a planted file does to a start: never a crash, a hang or a write outside the folder.
struct Planted {
  const char* what;
  const char* name;  // in the data folder, or under --content when it starts with "content/"
  enum Kind { Directory, Fifo, Link } kind;
  int status;
  const char* says;
  bool afterAStart = false;  // planted beside a store a start has made
};

class SavesPlanted : public Saves, public ::testing::WithParamInterface<Planted> {};

TEST_P(SavesPlanted, IsAnErrorLineAndNeverFollowedOrWaitedOn) {
  const Planted& p = GetParam();
  const fs::path outside = dir.path() / "outside";
  const fs::path content = dir.path() / "content";
  fs::create_directories(data());
  fs::create_directories(content / "levels");
  const std::string name = p.name;
  const bool inContent = name.starts_with("content/");
  const fs::path planted = inContent ? dir.path() / name : data() / name;
  if (p.afterAStart) {
    ASSERT_EQ(run("0.1 quit\n").status, 0);
  }
  if (p.kind == Planted::Directory) fs::create_directory(planted);
  if (p.kind == Planted::Fifo) {
    ASSERT_EQ(mkfifo(planted.c_str(), 0600), 0);
  }
  if (p.kind == Planted::Link) fs::create_symlink(outside, planted);
  // A run that waits on the FIFO is stopped rather than left to hang the suite.
  const test::RunResult r =
      test::farebox("--headless --data-dir " + quoted(data()) +
                        (inContent ? " --content " + quoted(content) : "") + " --script " +
                        quoted(dir.write("script.txt", "0.01 dump prefs\n0.2 quit\n")),
                    "timeout -s KILL 120");
  EXPECT_EQ(r.status, p.status) << r.output;
  EXPECT_NE(r.output.find(p.says), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(fs::symlink_status(outside))) << "nothing is written through a link";
  if (p.status == 0) {
    EXPECT_EQ(test::linesStartingWith(r.output, "pref coins "), Values{"pref coins int 460"})
        << r.output;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SavesPlanted,
    ::testing::Values(Planted{"maker_prefs_directory", "korvane-prefs.json", Planted::Directory, 0,
                              "korvane-prefs.json cannot be read (it is a directory)"},
                      Planted{"maker_prefs_fifo", "korvane-prefs.json", Planted::Fifo, 0,
                              "korvane-prefs.json cannot be read (it is a FIFO)"},
                      Planted{"maker_prefs_link", "korvane-prefs.json", Planted::Link, 0,
                              "korvane-prefs.json cannot be read (it is a symbolic link)"},
                      Planted{"maker_prefs_temporary_link", "korvane-prefs.json.tmp", Planted::Link,
                              0, "starting in scene Splash"},
                      Planted{"store_link", "prefs.db", Planted::Link, 0,
                              "(prefs.db is a symbolic link); moved it to"},
                      Planted{"store_log_link", "prefs.db-wal", Planted::Link, 0,
                              "(prefs.db-wal is a symbolic link); moved it to", true},
                      Planted{"level_file_directory", "content/levels/CityMode.json",
                              Planted::Directory, 2,
                              "CityMode.json: cannot be read (it is a directory)"},
                      Planted{"bus_file_fifo", "content/buses.json", Planted::Fifo, 2,
                              "buses.json: cannot be read (it is a FIFO)"}),
    [](const auto& test) { return std::string(test.param.what); });

// A signal to quit ends the run as quitting does: the run ends in order, the store is closed
// (its write-ahead log folded in and gone) and what the game held is there at the next start.
class SavesSignalled : public Saves, public ::testing::WithParamInterface<int> {
 public:
  // Starts the program, waits for the line `ready`, sends the signal, reads to the end.
  test::RunResult runUntilSignalled(const fs::path& script, const std::string& ready) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
      dup2(fds[1], STDOUT_FILENO);
      dup2(fds[1], STDERR_FILENO);
      close(fds[0]);
      signal(GetParam(), SIG_DFL);  // as a terminal leaves it, whatever the test runner does
      execl(FAREBOX_EXE, FAREBOX_EXE, "--headless", "--data-dir", data().c_str(), "--seconds",
            "100000", "--script", script.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    test::RunResult result;
    bool sent = false;
    char chunk[4096];
    for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) > 0;) {
      result.output.append(chunk, static_cast<std::size_t>(n));
      if (!sent && result.output.find(ready) != std::string::npos)
        sent = kill(child, GetParam()) == 0;
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
  }
};

TEST_P(SavesSignalled, EndTheRunAsQuittingDoes) {
  const fs::path script =
      dir.write("long.txt", "0 set-pref int coins 65000\n0.5 dump prefs\n3000 quit\n");
  const test::RunResult r = runUntilSignalled(script, "pref coins int 65000");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find(std::string("farebox: SIG") + sigabbrev_np(GetParam()) + " received"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("run ended at"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(data() / "prefs.db-wal")) << "the store was closed in order";
  test::RunResult next;
  EXPECT_TRUE(holds(prefsAfterAStart(next), "pref coins int 65000")) << next.output;
}

INSTANTIATE_TEST_SUITE_P(Signals, SavesSignalled, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& test) { return std::string(sigabbrev_np(test.param)); });

// A second game on a save in use: it says so and plays on a copy, and the save keeps what the
// first game wrote.
TEST_F(Saves, InUseByAnotherGameIsPlayedOnACopy) {
  ASSERT_NO_FATAL_FAILURE(playTwice());
  const int held = open((data() / "farebox.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  const test::RunResult second = run("0 set-pref int coins 7\n0.01 dump prefs\n0.1 quit\n");
  close(held);
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_NE(second.output.find("is in use by another Farebox; this run plays on a copy of it in "
                               "memory and its progress will not be kept"),
            std::string::npos)
      << second.output;
  EXPECT_TRUE(holds(test::linesStartingWith(second.output, "pref "), "pref coins int 7"));
  test::RunResult next;
  EXPECT_TRUE(holds(prefsAfterAStart(next), "pref coins int 65000")) << next.output;
}

// The data folder on a file system of its own, unmounted at the end; none where this machine
// cannot mount one (the test then skips).
class SmallDisk {
 public:
  SmallDisk(const fs::path& at, const char* size) : at_(at) {
    fs::create_directories(at);
    const std::string options = std::string("size=") + size;
    mounted_ = mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount2(at_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }
  bool remount(unsigned long flags) {
    return mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | flags, nullptr) == 0;
  }

 private:
  fs::path at_;
  bool mounted_ = false;
};

// A save that can be read but not written (here a folder on a read-only file system, which
// even root cannot write): the player's coins, not a first launch's, and a line saying so.
TEST_F(Saves, ThatCannotBeWrittenIsPlayedOnACopy) {
  SmallDisk disk(data(), "4m");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
  ASSERT_NO_FATAL_FAILURE(playTwice());
  ASSERT_TRUE(disk.remount(MS_RDONLY));
  test::RunResult r;
  const Values prefs = prefsAfterAStart(r);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(holds(prefs, "pref coins int 65000")) << r.output;
  EXPECT_TRUE(holds(prefs, "pref InventoryItemUnlocked3 int 1")) << r.output;
  EXPECT_NE(r.output.find("this run plays on a copy of the save in memory and its progress will "
                          "not be kept"),
            std::string::npos)
      << r.output;
}

}  // namespace
}  // namespace fb
