// The HUD's route markers as the window will draw them: where each one lies from the player's
// vehicle, and when none is listed.

#include "sdk/nav/NavigationCanvas.h"

#include "engine/EngineFixture.h"
#include "vehicle/VehicleController.h"

namespace fb::test {
namespace {

class Navigation : public EngineTest {
 protected:
  Navigation()
      : vehicle(world().create("Bus").addComponent<VehicleController>()),
        canvas(world().create("HudnavigationCanvas").addComponent<NavigationCanvas>()) {}

  NavigationMarker& marker(const std::string& name, const glm::vec3& at) {
    GameObject& o = world().create(name);
    o.transform().setPosition(at);
    return o.addComponent<NavigationMarker>();
  }

  std::vector<std::string> listed() const {
    std::vector<std::string> names;
    for (const MarkerReading& r : canvas.readings()) names.push_back(r.marker->gameObject().name());
    return names;
  }

  VehicleController& vehicle;
  NavigationCanvas& canvas;
};

using Names = std::vector<std::string>;

TEST_F(Navigation, EachMarkerReadsItsDirectionDistanceAndBearingFromTheVehicle) {
  vehicle.transform().setPositionAndRotation(glm::vec3(0, 0, 10), yawRotation(90.0f));  // faces +x
  struct Case {
    glm::vec3 at;
    glm::vec3 direction;
    float distance;
    float bearing;
  };
  const Case cases[] = {{{20, 0, 10}, {1, 0, 0}, 20, 0},     {{0, 0, 0}, {0, 0, -1}, 10, 90},
                        {{0, 0, 30}, {0, 0, 1}, 20, -90},    {{-5, 0, 10}, {-1, 0, 0}, 5, 180},
                        {{3, 4, 10}, {0.6f, 0.8f, 0}, 5, 0}, {{0, 0, 10}, {0, 0, 0}, 0, 0}};
  for (const Case& c : cases) marker("Target", c.at);
  std::vector<MarkerReading> readings = canvas.readings();
  ASSERT_EQ(readings.size(), std::size(cases));
  for (std::size_t i = 0; i < readings.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(glm::distance(readings[i].direction, cases[i].direction), 0.0f, 1e-5f);
    EXPECT_NEAR(readings[i].distance, cases[i].distance, 1e-4f);
    EXPECT_NEAR(readings[i].bearing, cases[i].bearing, 1e-3f);
  }
}

TEST_F(Navigation, OnlyShownMarkersAreListedInTheOrderTheyWereShown) {
  NavigationMarker& first = marker("Stop1", glm::vec3(0, 0, 10));
  NavigationMarker& second = marker("Stop2", glm::vec3(0, 0, 20));
  marker("Stop3", glm::vec3(0, 0, 30)).gameObject().setActive(false);
  EXPECT_EQ(listed(), (Names{"Stop1", "Stop2"}));
  first.gameObject().setActive(false);
  second.setEnabled(false);
  EXPECT_EQ(listed(), Names{});
  second.setEnabled(true);
  first.gameObject().setActive(true);
  EXPECT_EQ(listed(), (Names{"Stop2", "Stop1"}));
  world().destroyNow(second.gameObject());
  EXPECT_EQ(listed(), Names{"Stop1"});
}

TEST_F(Navigation, AHiddenCanvasOrAMissingVehicleListsNothing) {
  marker("Stop1", glm::vec3(0, 0, 10));
  canvas.gameObject().setActive(false);
  EXPECT_EQ(listed(), Names{});
  canvas.gameObject().setActive(true);
  EXPECT_EQ(listed(), Names{"Stop1"});
  world().destroyNow(vehicle.gameObject());
  EXPECT_EQ(listed(), Names{});
}

}  // namespace
}  // namespace fb::test
