// The window soak's judgement (tests/app/soak-window.sh --judge) on made-up runs: it passes a
// run whose second round's memory stays within its margins of the first's and fails, saying
// why, on memory or heap that grew, an error line, a lost level or a sweep cut short.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/AppTest.h"

namespace fb::test {
namespace {

constexpr int kFirstKib = 130000;
constexpr int kHeapKib = 60000;

// The lines a round of a window sweep prints: `levels` of its 49 played, each leaving a little
// more than the last; the round's own line reports `kib` resident and `heapKib` in use.
std::string round(int number, int kib, int heapKib, int levels = 49) {
  std::string out;
  for (int i = 0; i < levels; ++i) {
    std::string where = "mode=" + std::to_string(i / 10) + " level=" + std::to_string(i % 10);
    out += "result driven " + where + " time=1.000 crashes=0 coins=5000\n";
    out += "after " + where + " rss=" + std::to_string(kFirstKib + i) +
           "kB heap=" + std::to_string(kHeapKib) + "kB\n";
  }
  if (levels == 49) {
    out += "round " + std::to_string(number) + " rss=" + std::to_string(kib) +
           "kB heap=" + std::to_string(heapKib) + "kB\n";
  }
  return out;
}

// A whole two-round sweep: the second round leaves `lastKib` and `lastHeapKib`; `extra` goes
// between the rounds, `levels` of the second round's 49 are played.
std::string sweep(int lastKib, int lastHeapKib = kHeapKib, const std::string& extra = "",
                  int levels = 49) {
  std::string out = round(1, kFirstKib, kHeapKib) + extra + round(2, lastKib, lastHeapKib, levels);
  if (levels == 49) out += "autoplay won=0 lost=0 wall=110.000 simulated=107.000 speed=0.973\n";
  return out;
}

RunResult judge(const std::string& output) {
  TempDir dir;
  std::filesystem::path script =
      std::filesystem::path(FAREBOX_SOURCE_DIR) / "tests" / "app" / "soak-window.sh";
  std::string command =
      test::quoted(script) + " --judge " + test::quoted(dir.write("run.txt", output)) + " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> chunk;
  for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
    result.output.append(chunk.data(), n);
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

struct Run {
  const char* name;
  std::string output;
  int status;
  const char* says;
};

class SoakWindowJudges : public ::testing::TestWithParam<Run> {};

TEST_P(SoakWindowJudges, TheRun) {
  RunResult r = judge(GetParam().output);
  EXPECT_EQ(r.status, GetParam().status) << r.output;
  EXPECT_NE(r.output.find(GetParam().says), std::string::npos) << r.output;
}

// The margins are 4 MiB resident and 1 MiB of heap over what the first round left: 130000 kB
// allows 134096 kB, 60000 kB of heap 61024 kB.
INSTANTIATE_TEST_SUITE_P(
    Runs, SoakWindowJudges,
    ::testing::Values(
        Run{"FlatMemory", sweep(kFirstKib + 900), 0,
            "after round 1 rss=130000kB heap=60000kB, after round 2 rss=130900kB"},
        Run{"GrownWithinTheMargins", sweep(134096, 61024), 0, "after round 2 rss=134096kB"},
        Run{"ResidentPastTheMargin", sweep(134097), 1,
            "memory grew: 134097kB after round 2, 130000kB after round 1"},
        Run{"HeapPastTheMargin", sweep(kFirstKib, 61025), 1,
            "the heap grew: 61025kB after round 2, 60000kB after round 1"},
        Run{"ErrorLine", sweep(kFirstKib, kHeapKib, "error: window: no texture\n"), 1,
            "error lines"},
        Run{"LostLevel",
            sweep(kFirstKib, kHeapKib,
                  "result lost mode=0 level=0 time=900 crashes=0 coins=0 reason=timeout\n"),
            1, "a level was lost"},
        Run{"CutShort", sweep(kFirstKib, kHeapKib, "", 12), 1,
            "61 of 98 levels were played to the menu"},
        Run{"NothingPlayed", "error: the window could not open: not played\n", 1, "error lines"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace fb::test
