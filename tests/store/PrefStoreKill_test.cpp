// Kills a writer process at random moments and checks that the store it leaves is whole: every
// commit it reported is there, and every key belongs to one and the same frame.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "store/PrefStore.h"
#include "store/SqliteFile.h"
#include "support/TempDir.h"

extern char** environ;

namespace fb {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using test::TempDir;

// Two hundred by default: 35 are timed from the writer's spawn, most landing in its start-up,
// and the rest from its first commit. Those land in every kind of frame it writes, the wipe of
// every tenth frame too, which catches only about one kill in twenty. FAREBOX_KILLS sets another
// count; `make kill-soak` runs a thousand.
int killCount() {
  const char* text = std::getenv("FAREBOX_KILLS");
  const long count = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
  return count > 0 ? static_cast<int>(count) : 200;
}

// The frames a writer has reported on its pipe; a line only counts once it is complete.
struct Reports {
  std::string partial;
  std::int64_t last = 0;
  int count = 0;

  void take(const char* bytes, std::size_t size) {
    partial.append(bytes, size);
    for (auto end = partial.find('\n'); end != std::string::npos; end = partial.find('\n')) {
      last = std::stoll(partial.substr(0, end));
      ++count;
      partial.erase(0, end + 1);
    }
  }
};

// Reads until the deadline, until `enough` frames came, or until the pipe closes (false).
bool pump(int fd, Clock::time_point deadline, Reports& reports, int enough) {
  while (reports.count < enough) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return true;
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 1000))) <= 0)
      continue;
    char bytes[4096];
    const ssize_t got = read(fd, bytes, sizeof bytes);
    if (got <= 0) return false;
    reports.take(bytes, static_cast<std::size_t>(got));
  }
  return true;
}

class Writer {
 public:
  explicit Writer(const fs::path& dir) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string program = PREFSTORE_WRITER;
    std::string folder = dir.string();
    char* argv[] = {program.data(), folder.data(), nullptr};
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    fd_ = fds[0];
    if (failed != 0) throw std::runtime_error("cannot start " + program);
  }
  ~Writer() {
    if (pid_ > 0) kill(pid_, SIGKILL);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    close(fd_);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  int fd() const { return fd_; }
  // Kills the writer and returns how it ended.
  int kill9() {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
};

// What the writer's frame `f` leaves in the store.
void expectFrame(const PrefStore& store, std::int32_t f) {
  if (f == 0) {
    EXPECT_TRUE(store.entries().empty());
    return;
  }
  EXPECT_EQ(store.getInt("coins"), f * 7);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat("sfx", -1.0f)),
            std::bit_cast<std::uint32_t>(static_cast<float>(f) / 1000.0f));
  EXPECT_EQ(store.getString("name"), "frame-" + std::to_string(f));
  for (int part = 0; part < 4; ++part) {
    const std::string route = store.getString("route." + std::to_string(part));
    EXPECT_EQ(route.size(), static_cast<std::size_t>(4000 + f * (part + 1) % 8000));
    EXPECT_EQ(route.find_first_not_of(static_cast<char>('a' + f % 26)), std::string::npos);
  }
  EXPECT_EQ(store.getInt("bonus", -1), f % 3 == 0 ? -1 : f);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat("music", -1.0f)),
            std::bit_cast<std::uint32_t>(static_cast<float>(f) / 2000.0f));
  // Since the last wipe (every tenth frame) one level unlocked a frame, and a bus bought in
  // each of the first six. The first writer starts at frame 1, so before frame 10 nothing has
  // written the keys of frame 0: a kill that lands early on a slow machine finds them absent.
  const int sinceWipe = f % 10;
  const int first = f < 10 ? 1 : 0;
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(store.hasKey("M0levelUnlocked" + std::to_string(k)), first <= k && k <= sinceWipe)
        << k;
  }
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(store.hasKey("InventoryItemUnlocked" + std::to_string(k)),
              first <= k && k <= sinceWipe)
        << k;
  }
  const std::size_t unlocks =
      static_cast<std::size_t>(sinceWipe + 1 - first + std::min(sinceWipe, 5) + 1 - first);
  EXPECT_EQ(store.entries().size(), (f % 3 == 0 ? 9u : 10u) + unlocks);
}

void expectWholeStore(const fs::path& dir, std::int64_t reported) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
  }
  // A writer killed before its store was made leaves none, and opening one here would make an
  // empty file, which the store takes for damage.
  if (fs::exists(dir / "prefs.db")) {
    std::string error;
    auto raw = SqliteFile::open(dir / "prefs.db", error);
    ASSERT_TRUE(raw) << error;
    auto check = raw->query("PRAGMA integrity_check");
    ASSERT_TRUE(check.next()) << raw->lastError();
    EXPECT_EQ(check.text(0), "ok");
  }
  Log log;
  auto store = PrefStore::open(dir, log);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  const std::int32_t frame = store->getInt("frame");
  EXPECT_GE(frame, reported);
  expectFrame(*store, frame);
}

TEST(PrefStoreKillTest, KilledWriterLeavesEveryReportedCommitWhole) {
  const int kills = killCount();
  const unsigned seed = 20240611;
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(0, 30);
  std::bernoulli_distribution duringStartup(0.2);
  TempDir dir;
  std::int64_t reported = 0;
  for (int i = 0; i < kills; ++i) {
    const auto delay = std::chrono::milliseconds(delayMs(random));
    const bool startup = duringStartup(random);
    SCOPED_TRACE("kill " + std::to_string(i) + " (seed " + std::to_string(seed) + ") after " +
                 std::to_string(delay.count()) + " ms" + (startup ? " from spawn" : ""));
    Reports reports;
    Writer writer(dir.path());
    // Most kills wait for the first commit so that they land among commits, not in start-up.
    if (!startup) pump(writer.fd(), Clock::now() + std::chrono::seconds(10), reports, 1);
    pump(writer.fd(), Clock::now() + delay, reports, std::numeric_limits<int>::max());
    const int status = writer.kill9();
    pump(writer.fd(), Clock::time_point::max(), reports, std::numeric_limits<int>::max());
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer status " << status;
    if (reports.count > 0) reported = reports.last;
    ASSERT_NO_FATAL_FAILURE(expectWholeStore(dir.path(), reported));
    if (HasFailure()) return;
  }
  EXPECT_GT(reported, 0);
}

}  // namespace
}  // namespace fb
