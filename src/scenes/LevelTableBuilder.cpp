#include "scenes/LevelTableBuilder.h"

#include "content/LevelCatalog.h"
#include "look/Animator.h"
#include "play/LevelManager.h"
#include "play/route/WaypointController.h"
#include "scenes/LevelChoice.h"
#include "scenes/RoutePropsBuilder.h"

namespace fb {

void LevelTableBuilder::build(SceneKit& kit, LevelManager& table, const DrivingSceneSpec& scene) {
  table._levels.resize(5);
  // Driving freely, the open world's pick-ups are the ones to find first.
  bool freeDrive = LevelChoice::of(scene) == nullptr;
  if (freeDrive) buildOpenWorld(kit, table, scene);
  for (const ModeSpec& mode : scene.modes) {
    Levels& levels = table._levels[static_cast<std::size_t>(mode.mode)];
    levels.ModeName = mode.name;
    GameObject& parent = kit.object(mode.name + "Levels", &table.gameObject());
    buildMode(kit, levels, parent, mode);
  }
  if (!freeDrive) buildOpenWorld(kit, table, scene);
}

void LevelTableBuilder::buildMode(SceneKit& kit, Levels& levels, GameObject& parent,
                                  const ModeSpec& mode) {
  std::size_t count = mode.levels.size();
  levels.levels.resize(count);
  levels.levelData.resize(count);
  levels.BusSpawnPoints.resize(count);
  auto buildOne = [&](std::size_t i) {
    std::string number = std::to_string(i + 1);
    GameObject& root = kit.object("Level" + number, &parent, false);
    levels.levels[i] = &root;
    levels.BusSpawnPoints[i] = &kit.placed("BusSpawnPoint" + number, &parent, mode.levels[i].spawn);
    levels.levelData[i] = buildLevel(kit, root, mode.levels[i]);
  };
  std::optional<std::size_t> chosen = LevelChoice::in(mode);
  if (chosen) buildOne(*chosen);
  for (std::size_t i = 0; i < count; ++i) {
    if (i != chosen) buildOne(i);
  }
}

LevelsData LevelTableBuilder::buildLevel(SceneKit& kit, GameObject& root, const LevelSpec& level) {
  LevelsData data;
  data.LevelReward = level.reward;
  data.LevelDescription = level.description;
  for (std::size_t k = 0; k < level.stops.size(); ++k)
    buildStop(kit, data, root, level.stops[k], k);
  RoutePropsBuilder::build(kit, root, level.route);
  buildParkingLot(kit, data, root, level);
  return data;
}

// One target per stop, so closing the doors at any stop before the last has a next target.
void LevelTableBuilder::buildStop(SceneKit& kit, LevelsData& data, GameObject& root,
                                  const StopSpec& stop, std::size_t k) {
  std::string number = std::to_string(k + 1);
  GameObject& target = kit.placed("Destination" + number, &root, stop.at, k == 0);
  data.Destinations.emplace_back(&target);
  // The stop takes the bus parked in its bay, not at the first touch of its front bumper.
  Collider& bay = kit.volume("ParkBus" + number, &target, "ParkBus", stop.at);
  bay.size = glm::vec3(stop.bay.size.x, bay.size.y, stop.bay.size.y);
  bay.enclosing = true;
  bay.enclosingTurn = stop.bay.turn;
  data.EndPoints.emplace_back(&kit.placed("EndPoint" + number, &root, stop.at));
  for (std::size_t p = 0; p < stop.passengers.size(); ++p) {
    std::string name = "Passenger" + number + "_" + std::to_string(p + 1);
    GameObject& passenger = kit.placed(name, &target, stop.passengers[p]);
    passenger.addComponent<Animator>();
    SceneKit::look(passenger, Look::Shape::Capsule, {0.9f, 0.55f, 0.3f, 1.0f}, {0.5f, 1.75f, 0.5f});
    // The door control starts each walker in turn once the doors are open.
    passenger.addComponent<WaypointController>().setEnabled(false);
    data.LevelPassenger.emplace_back(&passenger);
  }
}

void LevelTableBuilder::buildParkingLot(SceneKit& kit, LevelsData& data, GameObject& root,
                                        const LevelSpec& level) {
  if (level.camPosOnComplete) {
    data.camPosOnComplete = &kit.placed("camPosOnComplete", &root, *level.camPosOnComplete, false);
  }
  if (level.parkAreaDoor) {
    Animator& door = kit.object("ParkAreaDoor", &root).addComponent<Animator>();
    door.setEnabled(false);
    data.parkAreaDoorAnimator = &door;
  }
}

void LevelTableBuilder::buildOpenWorld(SceneKit& kit, LevelManager& table,
                                       const DrivingSceneSpec& scene) {
  if (!scene.openWorld) return;
  table.OpenWorldBusSpawnPoint =
      &kit.placed("OpenWorldBusSpawnPoint", &table.gameObject(), scene.openWorld->spawn);
  GameObject& pickups = kit.object("PickUps", &table.gameObject(), false);
  table.PickUps = &pickups;
  for (std::size_t i = 0; i < scene.openWorld->pickups.size(); ++i) {
    const PickUpSpec& p = scene.openWorld->pickups[i];
    kit.volume(p.tag + std::to_string(i + 1), &pickups, p.tag, Placement{p.position, 0.0f});
  }
}

}  // namespace fb
