#include "scenes/LevelTableBuilder.h"

#include "platform/Animator.h"
#include "play/LevelManager.h"

namespace fb {

void LevelTableBuilder::build(SceneKit& kit, LevelManager& table, const DrivingSceneSpec& spec) {
  table._levels.resize(5);
  for (const ModeSpec& mode : spec.modes) {
    Levels& levels = table._levels[static_cast<std::size_t>(mode.mode)];
    levels.ModeName = mode.name;
    GameObject& parent = kit.object(mode.name + "Levels", &table.gameObject());
    buildMode(kit, levels, parent, mode.levels);
  }
  buildOpenWorld(kit, table, spec);
}

void LevelTableBuilder::buildMode(SceneKit& kit, Levels& levels, GameObject& parent,
                                  const std::vector<LevelSpec>& specs) {
  for (std::size_t i = 0; i < specs.size(); ++i) {
    std::string number = std::to_string(i + 1);
    GameObject& root = kit.object("Level" + number, &parent, false);
    levels.levels.emplace_back(&root);
    levels.BusSpawnPoints.emplace_back(
        &kit.placed("BusSpawnPoint" + number, &parent, specs[i].spawn));
    buildLevel(kit, levels, root, specs[i]);
  }
}

void LevelTableBuilder::buildLevel(SceneKit& kit, Levels& levels, GameObject& root,
                                   const LevelSpec& spec) {
  LevelsData data;
  data.LevelReward = spec.reward;
  data.LevelDescription = spec.description;
  for (std::size_t k = 0; k < spec.stops.size(); ++k) {
    const StopSpec& stop = spec.stops[k];
    std::string number = std::to_string(k + 1);
    GameObject& target = kit.placed("Destination" + number, &root, stop.at, k == 0);
    data.Destinations.emplace_back(&target);
    kit.volume("ParkZone" + number, &target, "ParkBus", stop.at.position);
    data.EndPoints.emplace_back(&kit.placed("EndPoint" + number, &root, stop.at));
    for (std::size_t p = 0; p < stop.passengers.size(); ++p) {
      std::string name = "Passenger" + number + "_" + std::to_string(p + 1);
      data.LevelPassenger.emplace_back(&kit.placed(name, &target, stop.passengers[p]));
    }
  }
  if (spec.camPosOnComplete) {
    data.camPosOnComplete = &kit.placed("camPosOnComplete", &root, *spec.camPosOnComplete, false);
  }
  if (spec.parkAreaDoor) {
    Animator& door = kit.object("ParkAreaDoor", &root).addComponent<Animator>();
    door.setEnabled(false);
    data.parkAreaDoorAnimator = &door;
  }
  levels.levelData.push_back(std::move(data));
}

void LevelTableBuilder::buildOpenWorld(SceneKit& kit, LevelManager& table,
                                       const DrivingSceneSpec& spec) {
  if (!spec.openWorld) return;
  table.OpenWorldBusSpawnPoint =
      &kit.placed("OpenWorldBusSpawnPoint", &table.gameObject(), spec.openWorld->spawn);
  GameObject& pickups = kit.object("PickUps", &table.gameObject(), false);
  table.PickUps = &pickups;
  for (std::size_t i = 0; i < spec.openWorld->pickups.size(); ++i) {
    const PickUpSpec& p = spec.openWorld->pickups[i];
    kit.volume(p.tag + std::to_string(i + 1), &pickups, p.tag, p.position);
  }
}

}  // namespace fb
