// The driving HUD as the window draws it (`dump ui`), at a small size: the speed rising as the
// bus drives off, the next stop coming nearer, the minimap, the coin and passenger icons, each
// control with its keys (the on-screen controls chosen in the settings), and nothing of it while
// a panel is open over the HUD.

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

class WindowHud : public ::testing::Test {
 protected:
  Result play(const std::string& flags, const std::string& script) {
    return test::farebox("--windowed 640x360 --data-dir " + quoted(dir.path() / "data") + " " +
                             flags + " --script " + quoted(dir.write("script.txt", script)),
                         test::offscreen());
  }
  bool windowOpens() { return test::windowOpens(dir.path(), test::offscreen()); }
  // The captions of the `ui KIND NAME "..."` lines of a run, in order.
  static std::vector<std::string> said(const Result& r, const std::string& kind,
                                       const std::string& name) {
    std::vector<std::string> out;
    const std::regex shape("ui " + kind + " " + name + " \"([^\"]*)\" .*");
    for (const std::string& line : test::linesStartingWith(r.output, "ui " + kind + " " + name)) {
      std::smatch m;
      if (std::regex_match(line, m, shape)) out.push_back(m[1]);
    }
    return out;
  }
  test::TempDir dir;
};

// City level 1: the Depot Gate 20 m ahead of the spawn, the bus driven at full throttle.
TEST_F(WindowHud, ShowsTheSpeedRisingAndTheNextStopComingNearer) {
  if (!windowOpens()) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  Result r = play("--mode 0 --level 0",
                  "0 set-pref int controls.onScreen 1\n"
                  "1.2 click LetsGoButton\n1.5 drive 1 0 0\n2 dump ui\n3 dump ui\n3.6 dump ui\n"
                  "3.7 key-down Escape\n3.75 key-up Escape\n4 dump ui\n4.1 quit\n");
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<std::string> speed = said(r, "text", "HudSpeed");
  ASSERT_EQ(speed.size(), 3u) << "drawn while driving, not while paused: " << r.output;
  std::vector<int> kmh;
  for (const std::string& s : speed) {
    ASSERT_TRUE(std::regex_match(s, std::regex(R"(\d+ km/h)"))) << s;
    kmh.push_back(std::stoi(s));
  }
  EXPECT_LT(kmh[0], kmh[1]) << speed[0] << " then " << speed[1];
  EXPECT_LT(kmh[1], kmh[2]) << speed[1] << " then " << speed[2];

  std::vector<std::string> stop = said(r, "text", "NextStop");
  ASSERT_EQ(stop.size(), 3u) << r.output;
  std::vector<int> metres;
  const std::regex depot(R"(Depot Gate (\d+) m)");
  for (const std::string& s : stop) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(s, m, depot)) << s;
    metres.push_back(std::stoi(m[1]));
  }
  EXPECT_LE(metres[0], 20);
  EXPECT_GT(metres[0], metres[2]) << "the stop comes nearer: " << stop[0] << ", " << stop[2];

  EXPECT_EQ(said(r, "image", "Minimap").size(), 3u);
  EXPECT_EQ(said(r, "image", "CoinIcon").size(), 3u);
  EXPECT_TRUE(said(r, "image", "CrashIcon").empty()) << "crashes do not count in the City";
  EXPECT_EQ(said(r, "text", "Passengers").front(), "0 / 12") << "none aboard the City Hopper";
  EXPECT_EQ(said(r, "text", "AccelerateKeys").front(), "Up/W  RT");
  EXPECT_EQ(said(r, "text", "BrakeKeys").front(), "Down/S  LT");
  EXPECT_EQ(said(r, "button", "Accelerate").front(), "") << "drawn as a pedal, not its name";
  EXPECT_TRUE(said(r, "text", "Title").size() >= 1u) << "the pause panel over the HUD";
}

// Parking: the zone to park in, the crash count, which counts there, and the door button with
// its key and pad button once the bus is parked in the zone.
TEST_F(WindowHud, ShowsTheParkingZoneAndTheCrashesInParking) {
  if (!windowOpens()) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  Result r = play("--mode 4 --level 0",
                  "1.2 click LetsGoButton\n2 dump ui\n2.1 enter ParkBus1\n2.6 click StartButtton\n"
                  "3 dump ui\n3.1 quit\n");
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<std::string> stop = said(r, "text", "NextStop");
  ASSERT_EQ(stop.size(), 2u) << r.output;
  EXPECT_TRUE(std::regex_match(stop[0], std::regex(R"(Bay A \d+ m)"))) << stop[0];
  EXPECT_EQ(said(r, "text", "CrashText").front(), "0 /5");
  EXPECT_EQ(said(r, "image", "CrashIcon").size(), 2u);
  EXPECT_EQ(said(r, "image", "Minimap").size(), 2u);
  EXPECT_EQ(said(r, "text", "DoorButtonKeys"), std::vector<std::string>{"E  A"})
      << "the door button, shown once parked in the zone, says its key and pad button";
}

}  // namespace
}  // namespace fb
