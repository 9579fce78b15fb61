// The window soak's judgement (tests/app/soak-window.sh --judge) on made-up runs: it passes a
// run whose memory stays within its margin and fails, saying why, on memory that grew, an
// error line, a lost level or a sweep cut short.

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

// A window sweep's output: every level played, the last leaving `lastKib` resident; `extra`
// goes after the first level's lines, `levels` of the 49 are played.
std::string sweep(int lastKib, const std::string& extra = "", int levels = 49) {
  std::string out;
  for (int i = 0; i < levels; ++i) {
    int mode = i / 10;
    int kib = i == levels - 1 ? lastKib : kFirstKib + i;
    out += "result driven mode=" + std::to_string(mode) + " level=" + std::to_string(i % 10) +
           " time=3.000 crashes=0 coins=5000\n";
    out += "after mode=" + std::to_string(mode) + " level=" + std::to_string(i % 10) +
           " rss=" + std::to_string(kib) + "kB heap=60000kB\n";
    if (i == 0) out += extra;
  }
  if (levels == 49) out += "autoplay won=0 lost=0 wall=150.000 simulated=150.000 speed=1.000\n";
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

// The margin is 10% plus 8 MiB of what the first level left: 130000 kB allows 151192 kB.
INSTANTIATE_TEST_SUITE_P(
    Runs, SoakWindowJudges,
    ::testing::Values(
        Run{"FlatMemory", sweep(kFirstKib + 900), 0, "130000kB after the first level"},
        Run{"GrownWithinTheMargin", sweep(151192), 0, "(limit 151192kB)"},
        Run{"GrownPastTheMargin", sweep(151193), 1, "memory grew: 151193kB after the last level"},
        Run{"ErrorLine", sweep(kFirstKib, "error: window: no texture\n"), 1, "error lines"},
        Run{"LostLevel",
            sweep(kFirstKib,
                  "result lost mode=0 level=0 time=900 crashes=0 coins=0 reason=timeout\n"),
            1, "a level was lost"},
        Run{"CutShort", sweep(kFirstKib, "", 12), 1, "12 of 49 levels were played to the menu"},
        Run{"NothingPlayed", "error: the window could not open: not played\n", 1, "error lines"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace fb::test
