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
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/AppTest.h"
#include "store/SqliteFile.h"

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

void PrintTo(const Damage& d, std::ostream* os) {
  *os << "the store spoiled: " << d.what;
}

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

void PrintTo(const Planted& p, std::ostream* os) {
  constexpr const char* kKinds[] = {"directory", "FIFO", "symbolic link"};
  *os << p.what << ": a " << kKinds[p.kind] << " at " << p.name
      << (p.afterAStart ? " after a start" : "") << ", status " << p.status << ", says "
      << ::testing::PrintToString(p.says);
}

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
                      Planted{"store_fifo", "prefs.db", Planted::Fifo, 0,
                              "(prefs.db is not a regular file); moved it to"},
                      Planted{"store_log_link", "prefs.db-wal", Planted::Link, 0,
                              "(prefs.db-wal is a symbolic link); moved it to", true},
                      Planted{"level_file_directory", "content/levels/CityMode.json",
                              Planted::Directory, 2,
                              "CityMode.json: cannot be read (it is a directory)"},
                      Planted{"bus_file_fifo", "content/buses.json", Planted::Fifo, 2,
                              "buses.json: cannot be read (it is a FIFO)"}),
    [](const auto& test) { return std::string(test.param.what); });

// What a test does to a running game once it has printed a line.
struct Step {
  std::string marker;
  std::function<void(pid_t)> act;
};

// Runs the program headless on `data` with `args`; each step acts, with the program's process
// id, once the program has printed its marker, in order. Reads to the end of its output.
test::RunResult runReacting(const fs::path& data, const std::vector<std::string>& args,
                            const std::vector<Step>& steps, int restored = 0) {
  std::vector<std::string> words = {FAREBOX_EXE, "--headless", "--data-dir", data.string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  if (child == 0) {
    dup2(fds[1], STDOUT_FILENO);
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    if (restored != 0) signal(restored, SIG_DFL);  // as a terminal leaves it
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  test::RunResult result;
  std::size_t next = 0;
  char chunk[4096];
  for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) > 0;) {
    result.output.append(chunk, static_cast<std::size_t>(n));
    while (next < steps.size() && result.output.find(steps[next].marker) != std::string::npos) {
      steps[next++].act(child);
    }
  }
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// A signal to quit ends the run as quitting does: the run ends in order, the store is closed
// (its write-ahead log folded in and gone) and what the game held is there at the next start.
class SavesSignalled : public Saves, public ::testing::WithParamInterface<int> {};

TEST_P(SavesSignalled, EndTheRunAsQuittingDoes) {
  const fs::path script =
      dir.write("long.txt", "0 set-pref int coins 65000\n0.5 dump prefs\n3000 quit\n");
  const int signal = GetParam();
  const test::RunResult r =
      runReacting(data(), {"--seconds", "100000", "--script", script.string()},
                  {{"pref coins int 65000", [signal](pid_t game) { kill(game, signal); }}}, signal);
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
                          "not be kept unless the folder can be written again"),
            std::string::npos)
      << r.output;
}

// The folder becomes writable again while the game plays on its copy: from then on it saves.
TEST_F(Saves, ThatCanBeWrittenAgainIsSavedAgain) {
  SmallDisk disk(data(), "4m");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
  ASSERT_NO_FATAL_FAILURE(playTwice());
  ASSERT_TRUE(disk.remount(MS_RDONLY));
  const fs::path script = dir.write("later.txt", "0 set-pref int coins 7\n6 quit\n");
  const test::RunResult r = runReacting(data(), {"--script", script.string()},
                                        {{"plays on a copy of the save", [&disk](pid_t game) {
                                            kill(game, SIGSTOP);
                                            disk.remount(0);
                                            kill(game, SIGCONT);
                                          }}});
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("can be written again: this run's progress is saved there from now on"),
            std::string::npos)
      << r.output;
  test::RunResult next;
  EXPECT_TRUE(holds(prefsAfterAStart(next), "pref coins int 7")) << next.output;
}

// Fills the disk to the last block with a file that can be removed to make room again.
void fill(const fs::path& file) {
  std::ofstream out(file, std::ios::binary);
  const std::string block(4096, 'x');
  while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
  }
}

// Fills the disk while the game is held still, so it meets the full disk from its next frame.
Step fillWhenShown(const std::string& marker, const fs::path& file) {
  return {marker, [file](pid_t game) {
            kill(game, SIGSTOP);
            fill(file);
            kill(game, SIGCONT);
          }};
}

// A script that earns a coin every frame for ten seconds, then shows the coins and quits; with
// `notes`, each frame also keeps a note that makes the store grow.
std::string earningEveryFrame(bool notes = false) {
  std::string script = "0 set-pref int coins 0\n";
  for (int frame = 1; frame < 600; ++frame) {
    const std::string at = std::to_string(frame / 60.0 + 0.001);
    script += at + " set-pref int coins " + std::to_string(frame) + "\n";
    if (notes)
      script += at + " set-pref string note" + std::to_string(frame) + " " +
                std::string(2000, 'n') + "\n";
    if (frame == 60) script += at + " dump status\n";
  }
  return script + "10.5 dump prefs\n10.6 quit\n";
}

// A disk with less room than the write-ahead log would grow to by default: every frame lands.
TEST_F(Saves, OnALittleRoomEveryFrameIsSaved) {
  SmallDisk disk(data(), "3m");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
  ASSERT_NO_FATAL_FAILURE(playTwice());
  std::ofstream(data() / "filler", std::ios::binary) << std::string(2 << 20, 'x');
  const test::RunResult r = run(earningEveryFrame());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(test::linesStartingWith(r.output, "error: "), Values{}) << r.output;
  test::RunResult next;
  EXPECT_TRUE(holds(prefsAfterAStart(next), "pref coins int 599")) << next.output;
}

// The disk fills up under a running game: told once; room made again: saving resumes, told
// once, and the next start has every coin.
TEST_F(Saves, OnAFullDiskRecoverOnceThereIsRoom) {
  SmallDisk disk(data(), "3m");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
  ASSERT_NO_FATAL_FAILURE(playTwice());
  const fs::path filler = data() / "filler";
  const fs::path script = dir.write("earn.txt", earningEveryFrame(true));
  const test::RunResult r =
      runReacting(data(), {"--script", script.string()},
                  {fillWhenShown("status ", filler),
                   {"could not save", [&filler](pid_t) { fs::remove(filler); }}});
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(test::linesStartingWith(r.output, "error: PrefStore: could not save").size(), 1u)
      << r.output;
  EXPECT_EQ(test::linesStartingWith(r.output, "PrefStore: saving to ").size(), 1u) << r.output;
  EXPECT_NE(r.output.find("works again"), std::string::npos) << r.output;
  test::RunResult next;
  const Values prefs = prefsAfterAStart(next);
  EXPECT_TRUE(holds(prefs, "pref coins int 599")) << next.output;
  EXPECT_TRUE(holds(prefs, "pref note599 string " + std::string(2000, 'n')));
}

// Still full when the game ends: an error line and a status that says the save was not kept.
TEST_F(Saves, OnADiskFullToTheEndTheExitSaysSo) {
  SmallDisk disk(data(), "3m");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
  ASSERT_NO_FATAL_FAILURE(playTwice());
  const fs::path script =
      dir.write("late.txt", "1 dump status\n20 set-pref int coins 7\n20.5 quit\n");
  const test::RunResult r = runReacting(data(), {"--script", script.string()},
                                        {fillWhenShown("status ", data() / "filler")});
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("could not be written before the game ended"), std::string::npos)
      << r.output;
}

}  // namespace
}  // namespace fb
