// Every screen a player meets, laid out at the window sizes players have (a laptop, full HD, an
// old 4:3 screen, an ultra-wide), read back with `dump ui` and checked for what a player would
// mind (LayoutFaults.h). One run walks a set of screens, resizing its window for each size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTest.h"
#include "app/LayoutFaults.h"
#include "app/WindowRun.h"

namespace fb {
namespace {

using test::quoted;

struct Size {
  int w, h;
  std::string name() const { return std::to_string(w) + "x" + std::to_string(h); }
};
constexpr Size kSizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2560, 1080}};

// A screen: the script lines that bring it up (each a VERB line, run a tenth of a second apart),
// then how long it takes to settle.
struct Screen {
  std::string name;
  std::vector<std::string> open;
  double settle = 0.3;
};

// A frame is drawn between a resize and the dump that reads it, even under the sanitizers.
constexpr double kPerSize = 0.35;

std::string walk(const std::vector<Screen>& screens, double start) {
  std::string script = "0 set-pref int coins 5000\n";
  double t = start;
  auto at = [&script, &t](const std::string& line) {
    script += std::to_string(t) + " " + line + "\n";
  };
  for (const Screen& screen : screens) {
    for (const std::string& line : screen.open) {
      at(line);
      t += 0.1;
    }
    t += screen.settle;
    for (const Size& size : kSizes) {
      at("resize " + std::to_string(size.w) + " " + std::to_string(size.h));
      t += kPerSize;
      at("dump ui");
      t += 0.05;
    }
  }
  at("quit");
  return script;
}

// The `dump ui` blocks of a run in order, each starting at its window line.
std::vector<std::vector<test::Drawn>> blocks(const std::string& output) {
  std::vector<std::vector<test::Drawn>> out;
  for (const std::string& line : test::linesStartingWith(output, "ui ")) {
    std::optional<test::Drawn> d = test::readDrawn(line);
    if (!d) {
      ADD_FAILURE() << "unreadable: " << line;
      continue;
    }
    if (d->kind == "window") out.emplace_back();
    if (!out.empty()) out.back().push_back(*d);
  }
  return out;
}

class ScreenLayout : public ::testing::Test {
 protected:
  // Walks `screens` in one run and checks each at every size.
  void check(const std::string& flags, const std::vector<Screen>& screens, double start) {
    if (!test::windowOpens(dir.path(), test::offscreen()))
      GTEST_SKIP() << "SDL's offscreen video driver is not available";
    test::RunResult r = test::farebox("--windowed 1280x720 --data-dir " +
                                          quoted(dir.path() / "data") + " " + flags + " --script " +
                                          quoted(dir.write("walk.txt", walk(screens, start))),
                                      test::offscreen());
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::vector<test::Drawn>> seen = blocks(r.output);
    ASSERT_EQ(seen.size(), screens.size() * std::size(kSizes)) << r.output;
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      const Screen& screen = screens[i / std::size(kSizes)];
      const Size& size = kSizes[i % std::size(kSizes)];
      const test::Box& window = seen[i][0].box;
      EXPECT_TRUE(window.w == size.w && window.h == size.h)
          << screen.name << " was dumped at " << window.w << "x" << window.h << ", not "
          << size.name() << ": the frame came late";
      for (std::string& f : test::layoutFaults(seen[i], size.name() + " " + screen.name)) {
        faults.push_back(std::move(f));
      }
    }
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
  }
  test::TempDir dir;
};

TEST_F(ScreenLayout, TheMainMenusPanels) {
  check("--scene MainMenu",
        {{"title screen", {}},
         {"free cash", {"click FreeCashButton"}},
         {"settings", {"click BackButton", "click SettingsButton"}},
         {"controls", {"click ControlsButton"}},
         {"exit", {"click BackButton", "click BackButton", "click ExitButton"}},
         {"mode select", {"click NoButton", "click PlayButton"}},
         {"level grid",
          {"set-pref int stars.0.0 3", "set-pref int stars.0.9 2", "click CityModeButton"}},
         {"garage", {"click 1"}},
         {"not enough coins",
          {"set-pref int coins 0", "call InventoryController.SelectInventoryItem 1", "click Buy"}}},
        0.6);
}

TEST_F(ScreenLayout, TheDrivingScreenInEachControlSchemeAndItsPanels) {
  check("--mode 0 --level 0 --ads fill",
        {{"level start", {}},
         {"driving", {"set-pref int controls.onScreen 1", "click LetsGoButton"}},
         {"driving, second controls", {"call GameManager.ChangeControls"}},
         {"driving, third controls", {"call GameManager.ChangeControls"}},
         {"pause with its banner", {"click PauseButton"}, 0.6},
         {"toll", {"click ResumeButton", "enter TollPlaza1"}},
         {"wash", {"click TollCrossButton", "enter ServiceShopPark1"}},
         {"repair", {"click ServiceCrossButton", "enter RepairTrigger1"}},
         {"checkpoint restart", {"click RepairCrossButton", "enter CrashFromHill1"}},
         {"getting ready", {"click RestartPayCashButton", "enter ParkBus1"}},
         {"not enough coins",
          {"set-pref int coins 0", "enter TollPlaza1", "click TollPayCashButton"}}},
        1.0);
}

// The level failed first: its restart brings the level back for the win.
TEST_F(ScreenLayout, TheLevelsEndsAndAFullScreenAd) {
  check("--mode 0 --level 0 --ads fill",
        {{"level failed", {"click LetsGoButton", "call GameManager.DisplayGameOver"}},
         {"level complete with its ad",
          {"click FailedRestartButton", "click LetsGoButton", "call GameManager.DisplayGameWin"},
          2.0},
         {"level complete, the ad closed", {"ad-close"}, 0.6}},
        1.0);
}

}  // namespace
}  // namespace fb
