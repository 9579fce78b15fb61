// The real `farebox` program on scripted memory figures: `dump quality` and `dump bridge`.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTest.h"

namespace fb {
namespace {

using Values = std::vector<std::string>;

// Each test has a temporary folder of its own, holding both the script and the save data. Two
// play() calls within one test therefore share their saved state, which the bridge test needs.
class DeviceDump : public ::testing::Test {
 protected:
  // The flags go into the command line unquoted, so one string can carry several arguments or
  // none. Each call writes script.txt again but leaves the data folder as the last run left it.
  test::RunResult play(const std::string& flags, const std::string& script) {
    return test::farebox("--headless --data-dir " + test::quoted(dir.path() / "data") + " " +
                         flags + " --script " + test::quoted(dir.write("script.txt", script)));
  }
  test::TempDir dir;
};

TEST_F(DeviceDump, ShowsTheQualityTheScriptedFiguresLeadTo) {
  const char* script = "0.1 dump quality\n0.2 quit\n";
  struct Run {
    const char* memory;
    const char* shows;
  };
  // Rows two and three each change one figure of the first row: available falls from 3000 to 1199,
  // or heapused rises from 56 to 470. The last row is Critical with just a quarter of its heap
  // used (1024 of 4096), so the used share of the heap alone does not decide the state.
  for (const Run& run :
       {Run{"available=3000,heapmax=512,heapused=56", "quality 2 memory OK"},
        Run{"available=1199,heapmax=512,heapused=56", "quality 1 memory ApproachingLimit"},
        Run{"available=3000,heapmax=512,heapused=470", "quality 0 memory Critical"},
        Run{"available=2000,heapmax=4096,heapused=1024", "quality 0 memory Critical"}}) {
    test::RunResult r = play(std::string("--memory ") + run.memory, script);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(test::linesStartingWith(r.output, "quality "), Values{run.shows}) << run.memory;
  }
}

TEST_F(DeviceDump, ListsTheMakerSideCallsInOrderAndMarksTheFirstStartOnce) {
  const char* script = "3.5 dump bridge\n3.5 quit\n";
  test::RunResult first = play("--memory available=3000,heapmax=512,heapused=56", script);
  ASSERT_EQ(first.status, 0) << first.output;
  // The whole list is compared, so an extra, missing or reordered call fails. The getInt that
  // reads 0, the putInt of 1 and the apply are the first start marking itself.
  EXPECT_EQ(
      test::linesStartingWith(first.output, "bridge "),
      (Values{"bridge getInstance activity", "bridge getInstance activity",
              "bridge getInt isSavedStatistis 0", "bridge putInt isSavedStatistis 1",
              "bridge apply", "bridge CurrentLoadedScene activity Splash -2 -2",
              "bridge SetHandler activity", "bridge CurrentLoadedScene activity MainMenu -2 -2",
              "bridge updateWaitTime 2300", "bridge SetHandler activity",
              "bridge SetHandler activity", "bridge SetHandler activity"}));
  test::RunResult second = play("", script);
  ASSERT_EQ(second.status, 0) << second.output;
  const Values lines = test::linesStartingWith(second.output, "bridge ");
  ASSERT_GE(lines.size(), 4u) << second.output;
  // The Splash line stood at index 5 in the first run. With the putInt and apply lines gone it
  // moves up two places, to index 3.
  EXPECT_EQ(lines[3], "bridge CurrentLoadedScene activity Splash -2 -2")
      << "the flag was saved by the first start";
}

TEST_F(DeviceDump, RefusesABadMemoryValueWithUsage) {
  test::RunResult r = test::farebox("--headless --memory available=lots");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("farebox: bad --memory value 'available=lots': expected "
                          "available=MB,heapmax=MB,heapused=MB"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("usage: "), std::string::npos);
}

}  // namespace
}  // namespace fb
