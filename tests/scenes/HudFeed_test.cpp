// What a driving scene tells the window's HUD (`look/DrivingHud`): the route's target by name
// as the level moves it from leg to leg, the bus, the map's roads and route, and nothing shown
// while a panel or the pause is over the HUD.

#include <gtest/gtest.h>

#include "engine/World.h"
#include "look/DrivingHud.h"
#include "play/GameManager.h"
#include "support/GameFixture.h"
#include "ui/Button.h"

namespace fb {
namespace {

class HudFeedTest : public test::GameFixture {
 protected:
  const DrivingHud& hud() {
    const DrivingHud* found = nullptr;
    engine.world().eachListed<DrivingHud>([&found](const DrivingHud& h) { found = &h; });
    EXPECT_NE(found, nullptr) << "a driving scene has its HUD's state";
    static const DrivingHud none;
    return found ? *found : none;
  }
  void letsGo() {
    ASSERT_TRUE(object("LetsGoButton").getComponent<Button>()->press());
    frames(2);
  }
  // The level's next leg: its target shown in place of the one before.
  void moveTarget(const char* from, const char* to) {
    object(from).setActive(false);
    object(to).setActive(true);
    frames(1);
  }
};

TEST_F(HudFeedTest, FollowsCityLevelOnesTargetsToTheTerminal) {
  start(0, 0, 0);
  frames(2);
  letsGo();
  const DrivingHud& h = hud();
  EXPECT_TRUE(h.shown);
  ASSERT_TRUE(h.hasTarget);
  EXPECT_EQ(h.targetName, "Depot Gate");
  EXPECT_EQ(h.targetLabel, "Next stop");
  EXPECT_NEAR(h.target.x, 0.0f, 0.01f);
  EXPECT_NEAR(h.target.y, 20.0f, 0.01f);
  EXPECT_NEAR(glm::length(h.bus), 0.0f, 0.5f) << "at the spawn";
  EXPECT_NEAR(h.headingDegrees < 180.0f ? h.headingDegrees : h.headingDegrees - 360.0f, 0.0f, 1.0f);
  ASSERT_TRUE(h.map);
  EXPECT_GT(h.map->roads.size(), 10u) << "the city's lanes";
  EXPECT_GT(h.route.size(), 10u) << "the level's path";
  ASSERT_EQ(h.stops.size(), 3u) << "the Depot Gate, the Market Square, the Terminal";
  EXPECT_EQ(h.stops[1], glm::vec2(28.0f, 55.0f));
  EXPECT_EQ(h.mapMetres, 120.0f);

  moveTarget("Destination1", "Destination2");
  EXPECT_EQ(h.targetName, "Market Square");
  moveTarget("Destination2", "Destination3");
  EXPECT_EQ(h.targetName, "Terminal");
  EXPECT_EQ(h.targetLabel, "Terminal");
  object("Destination3").setActive(false);
  frames(1);
  EXPECT_FALSE(h.hasTarget) << "the route done";

  object("TollPanel").setActive(true);
  frames(1);
  EXPECT_FALSE(h.shown) << "a panel over the HUD";
  object("TollPanel").setActive(false);
  frames(1);
  EXPECT_TRUE(h.shown);
  GameManager::Instance()->Pause();
  frames(1);
  EXPECT_FALSE(h.shown) << "paused";
}

TEST_F(HudFeedTest, NamesParkingsZonesToStopInThenToParkIn) {
  start(4, 0, 0);
  frames(2);
  letsGo();
  const DrivingHud& h = hud();
  EXPECT_EQ(h.targetName, "Bay A");
  EXPECT_EQ(h.targetLabel, "Stop in");
  EXPECT_LT(h.mapMetres, 100.0f) << "a car park is drawn closer than a city";
  moveTarget("Destination1", "Destination3");
  EXPECT_EQ(h.targetName, "Depot Bay");
  EXPECT_EQ(h.targetLabel, "Park in");
}

}  // namespace
}  // namespace fb
