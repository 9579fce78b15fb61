// A recorded run watched in the window (`--watch`), played by a script on the offscreen driver at
// a small size: the replay bar is drawn with its buttons and the time, Space pauses (the time
// stands), 4 plays four times as fast, Right seeks 10 s on and a press on the seek bar to its
// point, C changes the camera (the picture
// changes with the run paused), a press on the game's own buttons reaches nothing, and Exit
// ends with status 0. A file that cannot be played is refused in one line.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/AppTest.h"
#include "app/WindowRun.h"

namespace fb {
namespace {

using test::quoted;

// The run's seconds each `dump ui` of the bar's time showed, and the lines of the last dump.
std::vector<int> timesShown(const std::string& output) {
  static const std::regex shown(R"re(ui text WatchTime "(\d+):(\d\d) / \d+:\d\d".*)re");
  std::vector<int> seconds;
  for (const std::string& line : test::linesStartingWith(output, "ui text WatchTime ")) {
    std::smatch m;
    if (std::regex_match(line, m, shown)) seconds.push_back(60 * std::stoi(m[1]) + std::stoi(m[2]));
  }
  return seconds;
}

// How many pixels two screenshots of one size differ in, by more than a little.
int pixelsApart(const Screenshot& a, const Screenshot& b) {
  int apart = 0;
  for (std::size_t i = 0; i + 2 < a.rgb.size() && i + 2 < b.rgb.size(); i += 3) {
    int d = std::abs(a.rgb[i] - b.rgb[i]) + std::abs(a.rgb[i + 1] - b.rgb[i + 1]) +
            std::abs(a.rgb[i + 2] - b.rgb[i + 2]);
    if (d > 40) ++apart;
  }
  return apart;
}

class WindowWatch : public ::testing::Test {
 protected:
  test::TempDir dir{"window-watch"};
};

TEST_F(WindowWatch, TheBarWorksTheRunAndTheGameIsTheTapesAlone) {
  if (!test::windowOpens(dir.path(), test::offscreen()))
    GTEST_SKIP() << "SDL's offscreen video driver is not available";
  const std::filesystem::path run = dir.path() / "run.fbr";
  test::RunResult made =
      test::farebox("--autoplay --mode 0 --level 0 --level-seconds 40 --record " + quoted(run));
  ASSERT_EQ(made.status, 0) << made.output;
  const std::filesystem::path shots = test::artefacts();
  const std::string chase = (shots / "watch-chase.png").string();
  const std::string orbit = (shots / "watch-orbit.png").string();
  // The game's pause button stands at the top left: (15, 12) to (85, 43) at half size.
  const std::string script =
      "0.2 key-down Space\n0.2 key-up Space\n"
      "0.4 dump ui\n0.4 screenshot " +
      chase +
      "\n"
      "0.6 key-down C\n0.6 key-up C\n0.8 screenshot " +
      orbit +
      "\n"
      "0.8 mouse-down 22 15\n0.8 mouse-up 22 15\n1.2 dump ui\n"
      "1.2 key-down 4\n1.2 key-up 4\n1.2 key-down Space\n1.2 key-up Space\n"
      "2.2 dump ui\n2.2 key-down Right\n2.2 key-up Right\n2.4 dump ui\n"
      "2.4 key-down Space\n2.4 key-up Space\n2.5 mouse-down 323 299\n2.5 mouse-up 323 299\n"
      "2.9 dump ui\n2.9 click WatchExit\n";
  test::RunResult r = test::farebox("--windowed 568x320 --watch " + quoted(run) + " --script " +
                                        quoted(dir.write("watch.txt", script)),
                                    test::offscreen());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(test::linesStartingWith(r.output, "error: ").empty()) << r.output;
  for (const char* name : {"WatchPlay", "WatchBack", "WatchSpeedHalf", "WatchSpeed1", "WatchSpeed2",
                           "WatchSpeed4", "WatchForward", "WatchCamera", "WatchExit"}) {
    std::vector<std::string> drawn =
        test::linesStartingWith(r.output, "ui button " + std::string(name) + " ");
    ASSERT_FALSE(drawn.empty()) << name << " is not drawn:\n" << r.output;
    EXPECT_NE(drawn.front().find(" clicks=1"), std::string::npos) << drawn.front();
  }
  EXPECT_FALSE(test::linesStartingWith(r.output, "ui slider WatchSeek ").empty()) << r.output;
  const std::vector<int> times = timesShown(r.output);
  ASSERT_EQ(times.size(), 5u) << r.output;
  EXPECT_LE(times[0], 1) << "paused at the start";
  EXPECT_EQ(times[1], times[0]) << "the time stands while paused";
  EXPECT_GE(times[2] - times[1], 3) << "a second of the wall clock at 4x";
  EXPECT_LE(times[2] - times[1], 5);
  EXPECT_GE(times[3] - times[2], 10) << "Right seeks 10 s on";
  // The press lands on the middle of the seek bar: half the 40 s run, paused there.
  const std::vector<std::string> bar = test::linesStartingWith(r.output, "ui slider WatchSeek ");
  std::smatch box;
  ASSERT_TRUE(std::regex_search(bar.front(), box, std::regex(R"( (\d+),(\d+),(\d+),(\d+) )")));
  EXPECT_NEAR(std::stoi(box[1]) + std::stoi(box[3]) / 2, 323, 2) << bar.front();
  EXPECT_NEAR(std::stoi(box[2]) + std::stoi(box[4]) / 2, 299, 2) << bar.front();
  EXPECT_NEAR(times[4], 20, 1) << "the seek bar seeks where it is pressed";
  EXPECT_FALSE(test::linesStartingWith(r.output, "ui button WatchCamera \"Orbit\"").empty())
      << r.output;
  EXPECT_TRUE(test::linesStartingWith(r.output, "ui button ResumeButton ").empty())
      << "a press on the game's pause button reached it:\n"
      << r.output;
  std::optional<Screenshot> chased = test::loadPng(chase);
  std::optional<Screenshot> orbited = test::loadPng(orbit);
  ASSERT_TRUE(chased && orbited) << r.output;
  EXPECT_GT(pixelsApart(*chased, *orbited), 568 * 320 / 5) << "the camera did not move";
}

TEST_F(WindowWatch, AFileThatCannotBePlayedIsRefused) {
  const std::filesystem::path junk = dir.write("junk.fbr", "not a replay");
  for (const std::filesystem::path& file : {junk, dir.path() / "missing.fbr"}) {
    test::RunResult r =
        test::farebox("--windowed 568x320 --watch " + quoted(file), test::offscreen());
    EXPECT_EQ(r.status, 2) << r.output;
    std::vector<std::string> errors = test::linesStartingWith(r.output, "error: ");
    ASSERT_EQ(errors.size(), 1u) << r.output;
    EXPECT_EQ(errors.front().rfind("error: the replay " + file.string() + " cannot be played: ", 0),
              0u)
        << errors.front();
  }
}

}  // namespace
}  // namespace fb
