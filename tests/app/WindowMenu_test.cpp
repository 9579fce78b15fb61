// What the main menu and the garage show in the window, read back from the object-id buffer
// (`locate NAME`) and the drawn UI (`dump ui`): the player's bus parked at the depot behind the
// menu, and in the garage the browsed bus turning on its turntable with its name, its price or
// "Owned" and a lock on one not owned.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/AppTest.h"
#include "app/WindowRun.h"

namespace fb {
namespace {

using test::quoted;
using Result = test::RunResult;

constexpr int kWidth = 568;
constexpr int kHeight = 320;

struct Seen {
  int x = 0, y = 0, w = 0, h = 0, pixels = 0;
  bool operator==(const Seen&) const = default;
};

// The `locate NAME` lines of a run in order; a hidden object's line is left out.
std::vector<Seen> located(const Result& r, const std::string& name) {
  static const std::regex shape(R"(locate .+ (\d+),(\d+),(\d+),(\d+) pixels=(\d+))");
  std::vector<Seen> out;
  for (const std::string& line : test::linesStartingWith(r.output, "locate " + name + " ")) {
    std::smatch m;
    if (std::regex_match(line, m, shape)) {
      out.push_back(
          {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])});
    }
  }
  return out;
}

class WindowMenu : public ::testing::Test {
 protected:
  Result play(const std::string& script) {
    return test::farebox("--windowed " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                             " --scene MainMenu --data-dir " + quoted(dir.path() / "save") +
                             " --script " + quoted(dir.write("menu.txt", script)),
                         test::offscreen());
  }
  bool windowOpens() { return test::windowOpens(dir.path(), test::offscreen()); }
  test::TempDir dir;
};

TEST_F(WindowMenu, TheMenuShowsTheBusAtItsDepotAndTheGarageTurnsIt) {
  if (!windowOpens()) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  Result r = play(
      "0.5 locate \"City Hopper\"\n0.6 click PlayButton\n0.7 click CityModeButton\n"
      "0.8 click 1\n1 locate \"City Hopper\"\n2.5 locate \"City Hopper\"\n3.9 dump ui\n"
      "4 click NextBusButton\n4.2 dump ui\n4.3 quit\n");
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<Seen> bus = located(r, "City Hopper");
  ASSERT_EQ(bus.size(), 3u) << r.output;
  EXPECT_GT(bus[0].pixels, kWidth * kHeight / 40) << "the parked bus is a good part of the menu";
  EXPECT_LT(bus[0].y + bus[0].h / 2, kHeight / 2) << "above the middle, where Play is";
  EXPECT_GT(bus[1].pixels, bus[0].pixels) << "the garage's camera is nearer";
  EXPECT_NE(bus[1], bus[2]) << "the turntable turns the bus";

  std::vector<std::string> ui = test::linesStartingWith(r.output, "ui ");
  auto drawn = [&ui](const std::string& start) {
    int n = 0;
    for (const std::string& line : ui) n += line.rfind(start, 0) == 0;
    return n;
  };
  EXPECT_EQ(drawn("ui text BusName \"City Hopper\""), 1) << r.output;
  EXPECT_EQ(drawn("ui text PriceText \"Owned\""), 1) << r.output;
  EXPECT_EQ(drawn("ui image LockIcon "), 1) << "only the second bus is locked: " << r.output;
  EXPECT_EQ(drawn("ui text BusName \"Metro Liner\""), 1) << r.output;
  EXPECT_EQ(drawn("ui text PriceText \"1500\""), 1) << r.output;
  EXPECT_EQ(drawn("ui image SpeedBar "), 2) << r.output;
  EXPECT_EQ(drawn("ui text SpeedBarLabel \"Speed\""), 2) << r.output;
}

// The level start card names the keys as the window has them, and the first hint names the brake.
TEST_F(WindowMenu, TheFirstLevelSaysWhichKeysDrive) {
  if (!windowOpens()) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  Result r = test::farebox("--windowed " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                               " --mode 0 --level 0 --data-dir " + quoted(dir.path() / "save") +
                               " --script " +
                               quoted(dir.write("start.txt",
                                                "1 dump ui\n1.2 click LetsGoButton\n"
                                                "1.6 dump ui\n1.7 quit\n")),
                           test::offscreen());
  ASSERT_EQ(r.status, 0) << r.output;
  auto has = [&r](const std::string& line) { return r.output.find(line) != std::string::npos; };
  EXPECT_TRUE(has("ui text HowToDrive1 \"Up or W to drive, Down or S to reverse\"")) << r.output;
  EXPECT_TRUE(has("ui text HowToDrive3 \"Space to brake, E to open and close the doors\""))
      << r.output;
  EXPECT_TRUE(has("ui text HintText \"Your first stop is ahead: slow down and brake (Space)"))
      << r.output;
}

// The display settings step on a script's click as on the mouse's, so a scripted walk through
// the settings sees what a player would.
TEST_F(WindowMenu, AScriptsClickStepsTheDisplaySettings) {
  if (!windowOpens()) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  Result r = play(
      "0.5 click SettingsButton\n0.6 dump ui\n0.7 click Display.vsync\n"
      "0.8 click Display.frameCap\n0.9 dump ui\n1 quit\n");
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<std::string> vsync = test::linesStartingWith(r.output, "ui button Display.vsync ");
  std::vector<std::string> cap = test::linesStartingWith(r.output, "ui button Display.frameCap ");
  ASSERT_EQ(vsync.size(), 2u) << r.output;
  ASSERT_EQ(cap.size(), 2u) << r.output;
  EXPECT_NE(vsync[0].substr(0, vsync[0].find(" drawn=")),
            vsync[1].substr(0, vsync[1].find(" drawn=")));
  EXPECT_NE(cap[0].substr(0, cap[0].find(" drawn=")), cap[1].substr(0, cap[1].find(" drawn=")));
}

}  // namespace
}  // namespace fb
