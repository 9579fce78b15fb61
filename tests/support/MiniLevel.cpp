/*
 * Registers a scene named Mini and loads it: its builder makes the persistent services, the
 * managers, one level, the canvas and one bus, in that order. The builder reads stops_ when the
 * scene loads, so start stores the passenger counts before anything else. Afterwards tests reach
 * the result through the managers' static instances or by object name, which needs a start that
 * succeeded.
 */
#include "support/MiniLevel.h"

#include "look/Animator.h"
#include "physics/RigidBody.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/RideWatch.h"
#include "play/route/PlayerBusBridge.h"
#include "play/route/WaypointController.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "scenes/GameScenes.h"
#include "scenes/GameplayCanvas.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundRig.h"
#include "vehicle/VehicleController.h"

namespace fb::test {

namespace {
void buildBus(SceneKit& kit, GameManager& gm) {
  GameObject& bus = kit.object("MiniBus", nullptr, false);
  bus.addComponent<RigidBody>();
  bus.addComponent<VehicleController>();
  PlayerBusBridge& bridge = bus.addComponent<PlayerBusBridge>();
  bridge.VcCam_DoorOpen = &kit.object("VcCam_DoorOpen", &bus, false);
  bridge.BusDoor = &kit.object("BusDoor", &bus).addComponent<Animator>();
  bridge.Passengers_Parent = &kit.object("Passengers_Parent", &bus);
  // The names count from 1, so i = 0 makes Seated1 and i = 7 makes Seated8.
  for (int i = 0; i < 8; ++i) {
    bridge.InBusPassengers.emplace_back(&kit.object("Seated" + std::to_string(i + 1), &bus, false));
  }
  gm.PlayerBuses.emplace_back(&bus);
}

void buildLevel(SceneKit& kit, LevelManager& table, const std::vector<int>& stops, int reward,
                int mode) {
  // Sized before the reference below is taken, since growing the vector later could move its
  // elements. A level-play mode picks its own entry; another mode falls back to entry 0.
  table._levels.resize(5);
  Levels& city =
      table._levels[static_cast<std::size_t>(LevelManager::isLevelPlayMode(mode) ? mode : 0)];
  city.ModeName = "Mini";
  GameObject& root = kit.object("Level1", &table.gameObject(), false);
  city.levels.emplace_back(&root);
  city.BusSpawnPoints.emplace_back(&kit.object("BusSpawnPoint1", &table.gameObject()));
  LevelsData data;
  data.LevelReward = reward;
  data.LevelDescription = "A short route";
  // With stops {2, 0}, Destination1 gets Passenger1_1 and Passenger1_2, and Destination2 gets
  // none.
  for (std::size_t k = 0; k < stops.size(); ++k) {
    std::string n = std::to_string(k + 1);
    GameObject& target = kit.object("Destination" + n, &root, k == 0);
    data.Destinations.emplace_back(&target);
    data.EndPoints.emplace_back(&kit.object("EndPoint" + n, &root));
    for (int p = 0; p < stops[k]; ++p) {
      GameObject& passenger = kit.object("Passenger" + n + "_" + std::to_string(p + 1), &target);
      passenger.addComponent<Animator>();
      passenger.addComponent<WaypointController>().setEnabled(false);
      data.LevelPassenger.emplace_back(&passenger);
    }
  }
  city.levelData.push_back(std::move(data));
}
}  // namespace

void MiniLevel::start(std::vector<int> passengers, int mode, int reward) {
  stops_ = passengers;
  engine.scenes().add("Mini", [this, reward, mode](World& world) {
    GameScenes::buildPersistent(world);
    SceneKit kit(world);
    SoundRig::buildGameplay(kit);
    GameManager& manager = kit.object("GameManager").addComponent<GameManager>();
    manager.gameObject().addComponent<RideWatch>();
    LevelManager& table = kit.object("LevelManager").addComponent<LevelManager>();
    buildLevel(kit, table, stops_, reward, mode);
    GameplayCanvas::build(kit, manager);
    buildBus(kit, manager);
    manager.TrafficControl = &kit.object("TrafficControl", nullptr, false);
  });
  DataController::setLastSelectedGameMode(mode);
  // Index 0 is the one level that buildLevel adds.
  ApplicationController::SelectedLevel() = 0;
  // A failed load returns from start here, before the first frame is run.
  ASSERT_TRUE(engine.scenes().loadNow("Mini"));
  frames(1);
}

void MiniLevel::frames(int n) {
  for (int i = 0; i < n; ++i) engine.frame(kDt);
}

GameManager& MiniLevel::gm() {
  return *GameManager::Instance();
}

PlayerBusBridge& MiniLevel::bus() {
  return *PlayerBusBridge::Instance();
}

GameObject& MiniLevel::object(const std::string& name) {
  GameObject* o = engine.world().find(name);
  // Throws instead of returning a placeholder, so a mistyped name ends the test with that name in
  // the message.
  if (!o) throw std::runtime_error("no object named " + name);
  return *o;
}

// The order is that of buildLevel, stop by stop: with {2, 1}, index 2 is the passenger at the
// second stop.
std::vector<GameObject*> MiniLevel::passengers() const {
  std::vector<GameObject*> out;
  const LevelManager* table = LevelManager::instance();
  for (const auto& p :
       table->levelsOf(DataController::lastSelectedGameMode())->levelData[0].LevelPassenger)
    out.push_back(p.get());
  return out;
}

}  // namespace fb::test
