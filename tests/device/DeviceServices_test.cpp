// The device services in the real game: built once at a launch, kept across every load, and
// the maker's side told of each scene the game shows.

#include <gtest/gtest.h>

#include <algorithm>

#include "device/DeviceTest.h"
#include "device/FPSDisplay.h"
#include "device/FirebaseInitilization.h"
#include "device/MemoryAdvisor.h"
#include "support/GameFixture.h"
#include "ui/Text.h"

namespace fb {
namespace {

using Calls = std::vector<std::string>;

class DeviceServicesInTheGame : public test::GameFixture {
 protected:
  Calls scenesTold() {
    Calls told;
    for (const std::string& call : test::makerCalls(engine)) {
      if (call.rfind("CurrentLoadedScene", 0) != 0) continue;
      const std::size_t open = call.find('"');
      told.push_back(call.substr(open + 1, call.find('"', open + 1) - open - 1));
    }
    return told;
  }
  int count(const std::string& name) {
    int n = 0;
    engine.world().visit([&](GameObject& o) { n += o.name() == name ? 1 : 0; });
    return n;
  }
};

TEST_F(DeviceServicesInTheGame, StartWithTheSplashAndStayOnceThroughTheMenuAndALevel) {
  ASSERT_TRUE(engine.scenes().loadNow("Splash"));
  seconds(2.5);  // the splash loads the main menu after 2 s
  ASSERT_EQ(engine.scenes().activeScene(), "MainMenu");
  engine.scenes().load("CityMode");
  frames(2);

  for (const char* name : {"MemoryAdvisor", "FirebaseInitilization", "FPSCanvas", "PrefListner"}) {
    EXPECT_EQ(count(name), 1) << name;
  }
  EXPECT_NE(Korvane::Quality::MemoryAdvisor::Instance(), nullptr);
  EXPECT_NE(FirebaseInitilization::Instance(), nullptr);
  EXPECT_EQ(text("FPSText").rfind("FPS: ", 0), 0u) << text("FPSText");
  EXPECT_EQ(scenesTold(), (Calls{"Splash", "MainMenu", "CityMode"}));
}

TEST_F(DeviceServicesInTheGame, AreThereInARunThatStartsInADrivingScene) {
  start(2, 0, 0);
  frames(1);
  for (const char* name : {"MemoryAdvisor", "FirebaseInitilization", "FPSCanvas", "PrefListner"}) {
    EXPECT_EQ(count(name), 1) << name;
  }
  // Built before the first scene, the bridge tells of no scene, then of the one loaded.
  EXPECT_EQ(scenesTold(), (Calls{"", "SnowMode"}));
}

}  // namespace
}  // namespace fb
