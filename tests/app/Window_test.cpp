#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "app/AppTest.h"
#include "app/WindowRun.h"
#include "window/AdOverlay.h"
#include "window/Screenshot.h"

namespace fb {
namespace {

using test::artefacts;
using test::farebox;
using test::leakChecking;
using test::loadPng;
using test::offscreen;
using test::quoted;
using Result = test::RunResult;

// Pixels that differ clearly between two frames of the same size, counted in the left and the
// right half of the screen.
struct Halves {
  int left = 0;
  int right = 0;
};
Halves changed(const Screenshot& a, const Screenshot& b) {
  Halves out;
  for (int y = 0; y < a.size.y; ++y) {
    for (int x = 0; x < a.size.x; ++x) {
      std::size_t at = 3 * static_cast<std::size_t>(y * a.size.x + x);
      int difference = 0;
      for (int c = 0; c < 3; ++c) difference += std::abs(a.rgb[at + c] - b.rgb[at + c]);
      if (difference < 60) continue;
      (2 * x < a.size.x ? out.left : out.right) += 1;
    }
  }
  return out;
}

double varianceOf(const std::filesystem::path& png) {
  std::optional<Screenshot> shot = loadPng(png);
  return shot ? shot->variance() : 0.0;
}

class Window : public ::testing::Test {
 protected:
  Result play(const std::string& flags, const std::string& script, const std::string& env) {
    return farebox("--windowed 1280x720 --data-dir " + quoted(dir.path() / "data") + " " + flags +
                       " --script " + quoted(dir.write("script.txt", script)),
                   env);
  }
  bool windowOpens(const std::string& env) { return test::windowOpens(dir.path(), env); }
  static bool has(const Result& r, const std::string& text) {
    return r.output.find(text) != std::string::npos;
  }
  test::TempDir dir;
};

TEST_F(Window, DrivesCityLevelOneWithKeysPausesAndShowsTheHud) {
  if (!windowOpens(offscreen())) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  std::filesystem::path drive = artefacts() / "city-driving.png";
  std::filesystem::path paused = artefacts() / "city-paused.png";
  Result r = play("--mode 0 --level 0",
                  "1.2 click LetsGoButton\n"
                  "1.3 key-down Up\n1.3 key-down Left\n"
                  "2.0 dump drive\n2.0 dump bus\n"
                  "2.0 screenshot " +
                      drive.string() +
                      "\n"
                      "2.0 key-up Up\n2.0 key-up Left\n"
                      "2.35 dump drive\n"
                      "2.4 key-down Escape\n2.45 key-up Escape\n"
                      "2.7 dump ui\n2.7 dump status\n"
                      "2.7 screenshot " +
                      paused.string() +
                      "\n"
                      "2.9 dump fps\n3 quit\n",
                  offscreen());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(has(r, "drive throttle=1.000 steer=-1.000 brake=0.000")) << r.output;
  EXPECT_TRUE(has(r, "drive throttle=0.000 steer=0.000 brake=0.000"));
  std::vector<std::string> bus = test::linesStartingWith(r.output, "bus 0 ");
  ASSERT_EQ(bus.size(), 1u) << r.output;
  std::size_t speed = bus[0].find("speed=");
  ASSERT_NE(speed, std::string::npos) << bus[0];
  EXPECT_GT(std::stod(bus[0].substr(speed + 6)), 1.0) << "the up key drives the bus: " << bus[0];
  EXPECT_TRUE(has(r, "ui text LevelText \"Level 1\"")) << r.output;
  EXPECT_TRUE(has(r, "ui text GameCash \"460\""));
  EXPECT_TRUE(has(r, "ui text Title \"Paused\"")) << "Escape clicked the pause button";
  EXPECT_TRUE(has(r, "status Pause\n")) << r.output;
  EXPECT_EQ(test::linesStartingWith(r.output, "fps ").size(), 1u);
  EXPECT_GT(varianceOf(drive), 50.0) << "a frame with the road, the bus and the HUD";
  EXPECT_GT(varianceOf(paused), 50.0);
}

// The window draws the world as the rules see it: a block standing at the bus's right is drawn
// right of the screen's middle under the chase camera, one at its left left of it. Each frame
// is compared with one of the same lot without the block.
TEST_F(Window, ABlockAtTheBussRightIsDrawnOnTheScreensRight) {
  if (!windowOpens(offscreen())) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  auto frameWith = [this](const char* name, std::optional<float> x) {
    std::ifstream in(std::filesystem::path(FAREBOX_SOURCE_DIR) / "data/levels/ParkingMode.json");
    nlohmann::json parking = nlohmann::json::parse(in);
    if (x) {
      parking["modes"][0]["levels"][0]["props"].push_back(
          {{"kind", "Marker"}, {"position", {*x, 0, 6}}, {"size", {2, 3, 2}}});
    }
    std::filesystem::path content = dir.path() / name;
    std::filesystem::create_directories(content);
    std::ofstream(content / "ParkingMode.json") << parking.dump();
    std::filesystem::path shot = artefacts() / (std::string("parking-") + name + ".png");
    std::filesystem::remove(shot);
    Result r = farebox(
        "--windowed 640x360 --mode 4 --level 0 --data-dir " + quoted(dir.path() / "data") +
            " --content " + quoted(content) + " --script " +
            quoted(dir.write(std::string(name) + ".txt", "1.2 click LetsGoButton\n2.5 screenshot " +
                                                             shot.string() + "\n2.8 quit\n")),
        offscreen());
    EXPECT_EQ(r.status, 0) << r.output;
    return loadPng(shot);
  };
  std::optional<Screenshot> none = frameWith("none", std::nullopt);
  std::optional<Screenshot> right = frameWith("right", 7.0f);
  std::optional<Screenshot> left = frameWith("left", -7.0f);
  ASSERT_TRUE(none && right && left);
  Halves onRight = changed(none.value(), right.value());
  Halves onLeft = changed(none.value(), left.value());
  EXPECT_GT(onRight.right, 150) << "the block at the right shows";
  EXPECT_GT(onRight.right, 4 * onRight.left) << onRight.left << " changed at the left";
  EXPECT_GT(onLeft.left, 150) << "the block at the left shows";
  EXPECT_GT(onLeft.left, 4 * onLeft.right) << onLeft.right << " changed at the right";
}

// The fraction of a frame's pixels that are black: a shader that works out NaN or nothing at
// all leaves them so.
double blackShare(const Screenshot& shot) {
  std::size_t black = 0;
  for (std::size_t i = 0; i + 2 < shot.rgb.size(); i += 3) {
    if (shot.rgb[i] == 0 && shot.rgb[i + 1] == 0 && shot.rgb[i + 2] == 0) ++black;
  }
  return static_cast<double>(black) / static_cast<double>(shot.rgb.size() / 3);
}

// The object-id buffer under the chase camera in City level 1: the bus at the screen's middle,
// the sky at its top, at every graphics level, and on the designers' collider view too. Every
// frame is lit: none black, the sky's blue above the horizon.
TEST_F(Window, PicksTheBusAtTheMiddleAndTheSkyAboveTheHorizonAtEveryLevel) {
  if (!windowOpens(offscreen())) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  for (int level : {0, 1, 2}) {
    SCOPED_TRACE("graphics level " + std::to_string(level));
    const std::string at = std::to_string(level);
    std::filesystem::path drive = artefacts() / ("pick-city-" + at + ".png");
    std::filesystem::path debug = artefacts() / ("pick-city-colliders-" + at + ".png");
    Result r = farebox("--windowed 568x320 --mode 0 --level 0 --data-dir " +
                           quoted(dir.path() / ("data" + at)) + " --script " +
                           quoted(dir.write("pick" + at + ".txt",
                                            "0 set-pref int graphicsQuality " + at +
                                                "\n1.2 click LetsGoButton\n1.4 drive 1 0 0\n"
                                                "2.4 dump bus\n2.4 pick 284 160\n2.4 pick 284 2\n"
                                                "2.4 screenshot " +
                                                drive.string() +
                                                "\n2.5 key-down F3\n2.55 key-up F3\n"
                                                "2.7 pick 284 160\n2.7 screenshot " +
                                                debug.string() + "\n2.8 quit\n")),
                       offscreen());
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> bus = test::linesStartingWith(r.output, "bus 0 ");
    ASSERT_EQ(bus.size(), 1u) << r.output;
    const std::string name = bus[0].substr(6, bus[0].find(" active=") - 6);
    EXPECT_EQ(test::linesStartingWith(r.output, "pick "),
              (std::vector<std::string>{"pick 284,160 " + name, "pick 284,2 sky",
                                        "pick 284,160 " + name}))
        << r.output;
    for (const auto& png : {drive, debug}) {
      std::optional<Screenshot> shot = loadPng(png);
      ASSERT_TRUE(shot) << png;
      EXPECT_GT(shot->variance(), 50.0) << png;
      EXPECT_LT(blackShare(*shot), 0.02) << png;
    }
    std::optional<Screenshot> shot = loadPng(drive);
    ASSERT_TRUE(shot);
    const std::uint8_t* top = &shot->rgb[3 * (2 * 568 + 284)];
    EXPECT_GT(top[2], top[0]) << "the sky is blue above the horizon";
    EXPECT_GT(top[2], 150);
  }
}

// Under the chase camera the road the bus drives on fills the bottom of the screen, in every
// world: the roads are drawn from the lanes, not left to the ground.
TEST_F(Window, TheRoadIsDrawnUnderTheBusInEveryWorld) {
  if (!windowOpens(offscreen())) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  for (int mode : {0, 1, 2, 3}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    const std::string m = std::to_string(mode);
    Result r = farebox("--windowed 568x320 --mode " + m + " --level 0 --data-dir " +
                           quoted(dir.path() / ("road" + m)) + " --script " +
                           quoted(dir.write("road" + m + ".txt",
                                            "1.2 click LetsGoButton\n1.4 drive 1 0 0\n"
                                            "2.4 pick 284 310\n2.4 pick 284 250\n2.5 quit\n")),
                       offscreen());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(test::linesStartingWith(r.output, "pick "),
              (std::vector<std::string>{"pick 284,310 Roads", "pick 284,250 Roads"}))
        << r.output;
  }
}

// While the bus is washed the game hides its driving controls, and the keys drive no more than
// they: the up key held through the wash drives only once the controls are back.
TEST_F(Window, KeysDoNotDriveWhileTheWashHidesTheDrivingControls) {
  if (!windowOpens(offscreen())) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  Result r = play("--mode 0 --level 0",
                  "0 set-pref int coins 4000\n"
                  "1.2 click LetsGoButton\n1.5 enter ServiceShopPark1\n"
                  "2 click ServicePayCashButton\n2.2 key-down Up\n"
                  "3.5 dump drive\n3.5 dump bus\n3.5 dump WashingBar\n"
                  "9.5 dump WashingBar\n9.5 dump drive\n9.6 key-up Up\n9.7 quit\n",
                  offscreen());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(test::dumped(r.output, "WashingBar", "active"), (std::vector<std::string>{"1", "0"}))
      << r.output;
  EXPECT_EQ(test::linesStartingWith(r.output, "drive "),
            (std::vector<std::string>{"drive throttle=0.000 steer=0.000 brake=0.000",
                                      "drive throttle=1.000 steer=0.000 brake=0.000"}))
      << r.output;
  std::vector<std::string> bus = test::linesStartingWith(r.output, "bus 0 ");
  ASSERT_EQ(bus.size(), 1u) << r.output;
  EXPECT_LT(std::stod(bus[0].substr(bus[0].find("speed=") + 6)), 1.0) << bus[0];
}

// Mouse taps at a level's end: the bus offer, opened after the complete panel, is drawn over it
// and its backdrop takes a tap on the Next button beneath; once it is closed, Next loads the
// next level behind a loading screen drawn over everything, which takes the second tap.
TEST_F(Window, TheBusOfferAndTheLoadingScreenTakeTheTapsOnTheButtonsBeneath) {
  if (!windowOpens(offscreen())) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  auto tap = [](const char* at, const std::string& where) {
    return std::string(at) + " mouse-down " + where + "\n" + at + "5 mouse-up " + where + "\n";
  };
  const std::string next = "770 604";   // NextButton's middle, under the offer's backdrop
  const std::string close = "878 272";  // GetVehicleCloseButton's, in the offer's corner
  Result r =
      play("--mode 0 --level 0",
           "1 call GameManager.DisplayGameWin\n1.4 dump ui\n" + tap("1.5", next) +
               "2 dump LoadingPanel\n" + tap("2.2", close) + tap("2.5", next) + "2.8 dump ui\n" +
               tap("2.9", next) + "4.5 dump LevelText\n4.5 dump prefs\n4.6 quit\n",
           offscreen());
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<std::string> drawn = test::uiStarts(r.output, "ui ");
  auto at = [&drawn](const std::string& line) {
    return std::find(drawn.begin(), drawn.end(), line) - drawn.begin();
  };
  EXPECT_LT(at("ui button NextButton \"Next\" 770,572,180,64"),
            at("ui image GetVehiclePopUp \"\" 360,230,560,260"))
      << "the offer is drawn over the panel: " << r.output;
  EXPECT_EQ(test::dumped(r.output, "LoadingPanel", "active"), std::vector<std::string>{"0"})
      << "the tap on the offer's backdrop reached no Next";
  EXPECT_TRUE(has(r, "ui image LoadingPanel \"\" 0,0,1280,720 drawn=")) << "drawn over the screen";
  EXPECT_TRUE(has(r, "ui text Title \"Loading...\""));
  EXPECT_EQ(test::dumped(r.output, "LevelText", "text"), std::vector<std::string>{"\"Level 2\""})
      << "the second tap on Next skipped no level";
  EXPECT_TRUE(has(r, "pref M0lastSelectedLevel int 1\n"));
}

// The level's ad countdown brings an interstitial: the window covers the game with it, counts
// its viewing time down, keeps the keys from the buttons beneath, and its close button closes
// it as a viewer's close does.
TEST_F(Window, AnInterstitialCoversTheGameUntilItsCloseButtonIsClicked) {
  if (!windowOpens(offscreen())) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  std::filesystem::path shot = artefacts() / "city-interstitial.png";
  UiRect close = AdOverlay::closeButton({1280, 720});
  std::string at = std::to_string(close.min.x + 0.5f * close.size.x) + " " +
                   std::to_string(close.min.y + 0.5f * close.size.y);
  Result r = play("--mode 0 --level 0 --ads fill",
                  "1.2 click LetsGoButton\n"
                  "1.5 call GameManager.StartCountCountDown\n"
                  "12.4 key-down Escape\n12.45 key-up Escape\n"
                  "12.5 dump ui\n12.5 dump status\n12.5 dump ads\n"
                  "12.5 screenshot " +
                      shot.string() + "\n13 mouse-down " + at + "\n13.05 mouse-up " + at +
                      "\n13.5 dump ads\n13.5 dump ui\n13.6 quit\n",
                  offscreen());
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<std::string> overlay = test::uiStarts(r.output, "ui ad AdScreen ");
  ASSERT_EQ(overlay.size(), 1u) << "drawn at 12.5 s only: " << r.output;
  EXPECT_EQ(overlay[0], "ui ad AdScreen \"Ad\" 0,0,1280,720");
  std::vector<std::string> countdown = test::linesStartingWith(r.output, "ui ad AdCountdown ");
  ASSERT_EQ(countdown.size(), 1u);
  EXPECT_NE(countdown[0].find("\"Ad ends in "), std::string::npos) << countdown[0];
  std::vector<std::string> creative = test::linesStartingWith(r.output, "ui ad AdCreative ");
  ASSERT_EQ(creative.size(), 1u);
  EXPECT_NE(creative[0].find("mode"), std::string::npos) << "a house ad: " << creative[0];
  EXPECT_EQ(test::linesStartingWith(r.output, "ui ad AdClose \"X\"").size(), 1u);
  EXPECT_EQ(test::linesStartingWith(r.output, "ui ad AdBanner ").size(), 2u)
      << "the level's banner, at the bottom, before and after";
  EXPECT_TRUE(has(r, "status InGame\n")) << "Escape reached no pause button under the ad";
  EXPECT_EQ(test::linesStartingWith(r.output, "slot interstitialCustom showing").size(), 1u)
      << r.output;
  std::size_t closed = r.output.find("t=13.500");
  EXPECT_EQ(r.output.find("slot interstitialCustom showing", closed), std::string::npos)
      << "the close button closed it";
  EXPECT_GT(varianceOf(shot), 50.0);
}

// The settings' controls panel adds a key with the mouse and the keyboard, as a player does,
// and the next start finds the key in the store; a key taken from another action is said on
// the panel, and the reset button brings the default keys back.
TEST_F(Window, TheControlsPanelAddsAKeyMovesATakenOneAndResetsThemAll) {
  if (!windowOpens(offscreen())) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  const std::string door = "230 284";  // Rebind.door's middle
  const std::string horn = "1050 284";
  const std::string reset = "940 500";
  auto tap = [](const char* at, const std::string& where) {
    return std::string(at) + " mouse-down " + where + "\n" + at + "5 mouse-up " + where + "\n";
  };
  Result r = play("--scene MainMenu",
                  "0.5 click SettingsButton\n0.7 click ControlsButton\n1.0 dump ui\n" +
                      tap("1.2", door) + "1.6 dump ui\n1.8 key-down F\n1.85 key-up F\n" +
                      "2.2 dump ui\n2.2 dump prefs\n" + tap("2.4", horn) +
                      "2.8 key-down Q\n2.85 key-up Q\n3.2 dump ui\n3.2 dump prefs\n3.3 quit\n",
                  offscreen());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(test::uiStarts(r.output, "ui button Rebind.door "),
            (std::vector<std::string>{
                "ui button Rebind.door \"Door: E / pad A\" 30,254,400,60",
                "ui button Rebind.door \"Door: press a key or a pad button\" 30,254,400,60",
                "ui button Rebind.door \"Door: E, F / pad A\" 30,254,400,60",
                "ui button Rebind.door \"Door: E, F / pad A\" 30,254,400,60"}))
      << r.output;
  EXPECT_TRUE(has(r, "pref controls.key.door string E,F\n"));
  EXPECT_TRUE(has(r, "ui text Rebind.notice \"Q moved from Indicate left to Horn\"")) << r.output;
  EXPECT_TRUE(has(r, "ui button Rebind.indicatorLeft \"Indicate left: no key / pad D-pad left\""));
  EXPECT_TRUE(has(r, "pref controls.key.horn string H,Q\n"));
  EXPECT_EQ(test::linesStartingWith(r.output, "window: first frame shown ").size(), 1u);
  EXPECT_EQ(test::linesStartingWith(r.output, "window: first frame with a button to click ").size(),
            1u)
      << "said once, when the menu's buttons came";
  Result next = play("--scene MainMenu",
                     "0.5 click SettingsButton\n0.7 click ControlsButton\n1.0 dump ui\n" +
                         tap("1.2", reset) + "1.6 dump ui\n1.6 dump prefs\n1.7 quit\n",
                     offscreen());
  EXPECT_EQ(test::uiStarts(next.output, "ui button Rebind.door "),
            (std::vector<std::string>{"ui button Rebind.door \"Door: E, F / pad A\" 30,254,400,60",
                                      "ui button Rebind.door \"Door: E / pad A\" 30,254,400,60"}))
      << next.output;
  EXPECT_TRUE(has(next, "pref controls.key.door string E\n")) << "the defaults, kept";
  EXPECT_TRUE(has(next, "pref controls.key.indicatorLeft string Q\n"));
}

// The driving screen shows the keys' and pads' game: no on-screen pedals over the road until the
// player picks them in the settings or presses the screen with the mouse; the keys drive either
// way.
TEST_F(Window, TheOnScreenControlsShowOnlyWhenChosenOrOnceTheMouseDrives) {
  if (!windowOpens(offscreen())) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  std::filesystem::path bare = artefacts() / "driving-keys-only.png";
  Result r = play("--mode 0 --level 0",
                  "1.2 click LetsGoButton\n1.4 key-down Up\n2.0 dump ui\n2.0 dump drive\n"
                  "2.0 screenshot " +
                      bare.string() +
                      "\n2.1 key-up Up\n2.2 mouse-down 640 300\n2.25 mouse-up 640 300\n"
                      "2.7 dump ui\n2.8 quit\n",
                  offscreen());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(test::uiStarts(r.output, "ui button Accelerate ").size(), 1u)
      << "drawn only after the mouse's press: " << r.output;
  EXPECT_EQ(test::linesStartingWith(r.output, "ui text AccelerateKeys ").size(), 1u);
  EXPECT_TRUE(has(r, "drive throttle=1.000 ")) << "the keys drive with the pedals not drawn";
  EXPECT_GT(varianceOf(bare), 50.0);

  Result chosen = play("--mode 0 --level 0",
                       "0 set-pref int controls.onScreen 1\n1.2 click LetsGoButton\n"
                       "1.5 call GameManager.ChangeControls\n1.8 dump ui\n1.9 quit\n",
                       offscreen());
  ASSERT_EQ(chosen.status, 0) << chosen.output;
  EXPECT_EQ(test::uiStarts(chosen.output, "ui button Accelerate ").size(), 1u) << chosen.output;
  EXPECT_EQ(test::uiStarts(chosen.output, "ui button SteeringWheel ").size(), 1u)
      << "the scheme the game's button moved to";
}

// How soon the bus answers a key: the key pressed between two frames is read by the next one,
// whose physics steps drive the bus with it. The script's lines run between frames; a marker
// line (an unbound key) says at what game time each reading was taken, so the readings fall in
// frames: the first frame after the press already asks for throttle and steer, and the bus
// moves.
TEST_F(Window, AKeyPressReachesTheBusInTheNextFrame) {
  if (!windowOpens(offscreen())) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  std::string script = "1.2 click LetsGoButton\n2.5 key-down Up\n2.5 key-down Right\n";
  for (int k = 0; k < 40; ++k) {
    std::string at = std::to_string(2.5 + 0.004 * k);
    script += at + " key-down F9\n" + at + " dump drive\n" + at + " dump bus\n";
  }
  Result r = play("--mode 0 --level 0", script + "2.8 quit\n", offscreen());
  ASSERT_EQ(r.status, 0) << r.output;
  struct Reading {
    std::string at, drive, bus;
  };
  std::vector<Reading> readings;
  std::string pressedAt;
  std::istringstream lines(r.output);
  for (std::string line; std::getline(lines, line);) {
    std::size_t space = line.find(' ');
    if (line.rfind("t=", 0) == 0 && line.find(" key-down Up") != std::string::npos) {
      pressedAt = line.substr(2, space - 2);
    } else if (line.rfind("t=", 0) == 0 && line.find(" key-down F9") != std::string::npos) {
      readings.push_back({line.substr(2, space - 2), "", ""});
    } else if (!readings.empty() && line.rfind("drive ", 0) == 0) {
      readings.back().drive = line;
    } else if (!readings.empty() && line.rfind("bus 0 ", 0) == 0) {
      readings.back().bus = line;
    }
  }
  ASSERT_FALSE(pressedAt.empty()) << r.output;
  // The first reading taken after a frame went by since the press.
  auto next = std::find_if(readings.begin(), readings.end(),
                           [&](const Reading& k) { return k.at != pressedAt; });
  ASSERT_NE(next, readings.end()) << r.output;
  for (auto k = readings.begin(); k != next; ++k) {
    EXPECT_NE(k->drive.find("throttle=0.000"), std::string::npos)
        << "no frame yet, nothing read: " << k->drive;
  }
  EXPECT_EQ(next->drive.find("throttle=0.000"), std::string::npos) << next->drive;
  EXPECT_EQ(next->drive.find("steer=0.000"), std::string::npos) << next->drive;
  EXPECT_EQ(next->bus.find("speed=0.000"), std::string::npos)
      << "the bus moves in that frame: " << next->bus;
}

// The menu's music and a button's click sound reach a sound device for real: SDL's disk driver
// writes what it was handed, 16-bit stereo, to a file.
TEST_F(Window, TheMenusMusicAndAClickAreHeardOnTheDiskDriver) {
  if (!windowOpens(offscreen())) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  std::filesystem::path heard = artefacts() / "menu-sound.raw";
  std::filesystem::remove(heard);
  std::string disk =
      "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + quoted(heard) +
      " " + leakChecking();
  Result r = play("--scene MainMenu", "0.5 click SettingsButton\n1.5 quit\n", disk);
  ASSERT_EQ(r.status, 0) << r.output;
  if (!has(r, "sound: playing on disk")) GTEST_SKIP() << "no disk audio driver: " << r.output;
  std::ifstream file(heard, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 44100u) << "at least an eighth of a second was written";
  std::size_t loud = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                            (static_cast<unsigned char>(bytes[i + 1]) << 8));
    if (sample > 200 || sample < -200) ++loud;
  }
  EXPECT_GT(loud, bytes.size() / 20) << "the samples are not silence";
}

TEST_F(Window, ClicksThroughTheMenuToTheGarageUnderARealXServer) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "xvfb-run is not installed";
  }
  // The preloads are for the game only, not for the X server the script starts.
  std::string xvfb =
      "env SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' env " + leakChecking();
  if (!windowOpens(xvfb)) GTEST_SKIP() << "no OpenGL 3.3 under Xvfb here";
  std::filesystem::path menu = artefacts() / "menu.png";
  std::filesystem::path garage = artefacts() / "garage.png";
  Result r = play("",
                  "2.6 screenshot " + menu.string() +
                      "\n"
                      "2.7 dump ui\n"
                      "3 click PlayButton\n3.5 click CityModeButton\n4.5 click 1\n"
                      "5.2 screenshot " +
                      garage.string() +
                      "\n"
                      "5.3 dump ui\n5.4 quit\n",
                  xvfb);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(has(r, "ui button PlayButton \"Play\"")) << r.output;
  EXPECT_TRUE(has(r, "ui text GameCashText \"460\""));
  EXPECT_TRUE(has(r, "ui image SpeedBar \"StatBar\"")) << "the garage opened";
  EXPECT_TRUE(has(r, "window: 1280x720 on x11"));
  EXPECT_GT(varianceOf(menu), 50.0);
  EXPECT_GT(varianceOf(garage), 50.0);
}

// The level grid shows each level's best stars on its button, and none on a level not yet
// rated; above its title, the mode's stars of all it can give. The complete panel shows the
// run's stars with each measure's figure.
TEST_F(Window, TheLevelGridAndTheCompletePanelShowTheStars) {
  if (!windowOpens(offscreen())) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  std::filesystem::path grid = artefacts() / "level-grid-stars.png";
  std::filesystem::path complete = artefacts() / "complete-stars.png";
  Result menu = play("--scene MainMenu",
                     "0 set-pref int stars.0.0 3\n0 set-pref int stars.0.1 1\n"
                     "0 set-pref int stars.1.0 2\n0.5 click PlayButton\n1 click CityModeButton\n"
                     "1.6 dump ui\n1.6 screenshot " +
                         grid.string() + "\n1.7 quit\n",
                     offscreen());
  ASSERT_EQ(menu.status, 0) << menu.output;
  EXPECT_EQ(test::linesStartingWith(menu.output, "ui text Stars \"3/3\"").size(), 1u)
      << menu.output;
  EXPECT_EQ(test::linesStartingWith(menu.output, "ui text Stars \"1/3\"").size(), 1u);
  EXPECT_EQ(test::linesStartingWith(menu.output, "ui text Stars ").size(), 2u);
  EXPECT_TRUE(has(menu, "ui text StarsTotal \"4 / 30 stars\"")) << "City's own stars only";
  EXPECT_GT(varianceOf(grid), 50.0);

  Result won = play("--mode 0 --level 0 --ads off",
                    "1.2 click LetsGoButton\n2 call GameManager.DisplayGameWin\n"
                    "2.3 click GetVehicleCloseButton\n2.6 dump ui\n2.6 screenshot " +
                        complete.string() + "\n2.7 quit\n",
                    offscreen());
  ASSERT_EQ(won.status, 0) << won.output;
  EXPECT_TRUE(has(won, "ui text StarsText \"3 / 3 stars\"")) << won.output;
  EXPECT_TRUE(has(won, " of 2:20\" ")) << "the time against City level 1's par";
  EXPECT_TRUE(has(won, "ui text ComfortFigure \"no harsh moments\""));
  EXPECT_TRUE(has(won, "ui text CrashStar \"+1\""));
  EXPECT_GT(varianceOf(complete), 50.0);
}

// What the bench reads of the window's allocations: a line per dump, the frames between the two
// dumps counted and their allocations given per frame.
TEST_F(Window, CountsTheAllocationsOfItsFrames) {
  if (!windowOpens(offscreen())) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  Result r = play("--mode 0 --level 0 --no-vsync --fps-cap 0",
                  "1.2 click LetsGoButton\n1.5 drive 1 0 0\n2 dump allocations\n"
                  "3 dump allocations\n3.1 quit\n",
                  offscreen());
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<std::string> lines = test::linesStartingWith(r.output, "allocations ");
  ASSERT_EQ(lines.size(), 2u) << r.output;
  const std::regex shape(R"(allocations frames=(\d+) per-frame=(\d+\.\d{3}))");
  std::smatch second;
  for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, shape)) << line;
  ASSERT_TRUE(std::regex_match(lines[1], second, shape));
  EXPECT_GT(std::stoi(second[1]), 0) << "frames were drawn in the second between the dumps";
}

// `--autoplay --in-window`: the level played in the window twice in one game, each load timed
// and the memory it left read back in the menu.
TEST_F(Window, TheAutopilotPlaysALevelInTheWindow) {
  if (!windowOpens(offscreen())) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  Result r = farebox(
      "--autoplay --mode 0 --level 0 --in-window --windowed 480x320 --no-vsync --fps-cap 0 "
      "--level-seconds 1 --rounds 2",
      offscreen());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_FALSE(has(r, "error: ")) << r.output;
  std::vector<std::string> results = test::linesStartingWith(r.output, "result ");
  ASSERT_EQ(results.size(), 2u) << r.output;
  // Driven for a second, in the window's frames: at most one frame's 0.1 s over.
  EXPECT_TRUE(std::regex_search(
      results[0], std::regex(R"(^result driven mode=0 level=0 time=1\.(0\d\d|100) )")))
      << results[0];
  const std::regex load(R"(load mode=0 level=0 ms=\d+\.\d{3})");
  // The sanitizers' allocator keeps its own books: the heap reads 0 under them.
  const std::regex after(R"(after mode=0 level=0 rss=[1-9]\d*kB heap=\d+kB)");
  std::vector<std::string> loads = test::linesStartingWith(r.output, "load ");
  std::vector<std::string> afters = test::linesStartingWith(r.output, "after ");
  ASSERT_EQ(loads.size(), 2u) << r.output;
  ASSERT_EQ(afters.size(), 2u) << r.output;
  for (const std::string& line : loads) EXPECT_TRUE(std::regex_match(line, load)) << line;
  for (const std::string& line : afters) EXPECT_TRUE(std::regex_match(line, after)) << line;
  EXPECT_TRUE(has(r, "autoplay won=0 lost=0 ")) << "a level driven for its time is not lost";
}

}  // namespace
}  // namespace fb
