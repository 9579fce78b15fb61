// Every bus of the garage, built as the driving scenes build it and driven on flat ground with
// its own tuning: it pulls away, reaches its top speed, stops in time and corners upright.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/GameContent.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "host/GameEngine.h"
#include "physics/RigidBody.h"
#include "scenes/BusFleet.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace fb {
namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr float kKmh = 3.6f;

struct Figures {
  float toFifty = -1.0f;  // seconds from rest to 50 km/h
  float top = 0.0f;       // km/h after 40 s of full throttle
  float stop = 0.0f;      // metres braking from 50 km/h
  float lean = 1.0f;      // lowest upright (cosine of the roll) in a full turn at 45 km/h
};

class Track {
 public:
  Track(const BusCatalog& catalog, std::size_t index) {
    auto grid = std::make_shared<HeightGrid>();
    grid->columns = grid->rows = 9;
    grid->spacing = 250.0f;
    grid->heights.assign(81, 0.0f);
    Collider& ground = engine.world().create("Ground").addComponent<Collider>();
    ground.shape = ShapeKind::HeightField;
    ground.heightGrid = grid;
    SceneKit kit(engine.world());
    bus = BusFleet::build(kit, catalog, kit.object("Explosion"))[index].get();
    bus->transform().setPosition({0.0f, 0.0f, -900.0f});
    bus->setActive(true);
    frames(60);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
  }
  float speed() const {
    return glm::dot(bus->getComponent<RigidBody>()->velocity, bus->transform().forward()) * kKmh;
  }
  float upright() const { return (bus->transform().rotation() * glm::vec3(0, 1, 0)).y; }

  GameEngine engine;
  GameObject* bus = nullptr;
};

Figures measure(const BusCatalog& catalog, std::size_t index) {
  Figures f;
  {
    Track t(catalog, index);
    VehicleInput::set({1, 0, 0});
    for (int i = 1; i <= 40 * 60; ++i) {
      t.frames(1);
      if (f.toFifty < 0.0f && t.speed() >= 50.0f) f.toFifty = static_cast<float>(i * kDt);
    }
    f.top = t.speed();
    VehicleInput::set({0, 0, 0.1f});
    while (t.speed() > 50.0f) t.frames(1);
    VehicleInput::set({0, 0, 1});
    const float from = t.bus->transform().position().z;
    t.frames(8 * 60);
    f.stop = t.bus->transform().position().z - from;
  }
  Track t(catalog, index);
  VehicleInput::set({1, 0, 0});
  while (t.speed() < 45.0f) t.frames(1);
  VehicleInput::set({0.4f, 1, 0});
  for (int i = 0; i < 6 * 60; ++i) {
    t.frames(1);
    f.lean = std::min(f.lean, t.upright());
  }
  return f;
}

TEST(ShippedBuses, EachDrivesLikeABus) {
  Log log;
  GameContent content = GameContent::load(GameContent::defaultDir(), log);
  const std::vector<BusSpec>& buses = content.buses.buses();
  for (std::size_t i = 0; i < buses.size(); ++i) {
    const BusSpec& bus = buses[i];
    Figures f = measure(content.buses, i);
    EXPECT_GT(f.toFifty, 6.0f) << bus.name;
    EXPECT_LT(f.toFifty, 25.0f) << bus.name;
    EXPECT_NEAR(f.top, bus.vehicle.topSpeed, 2.0f) << bus.name;
    EXPECT_LT(f.stop, 25.0f) << bus.name;
    EXPECT_GT(f.lean, std::cos(glm::radians(5.0f))) << bus.name << ": no more than 5 degrees";
  }
}

}  // namespace
}  // namespace fb
