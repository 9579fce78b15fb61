#include "scenes/LevelTableBuilder.h"

#include <algorithm>
#include <cmath>

#include "content/LevelCatalog.h"
#include "look/Animator.h"
#include "look/SignText.h"
#include "play/LevelManager.h"
#include "play/route/WaypointController.h"
#include "scenes/FigureDress.h"
#include "scenes/LevelChoice.h"
#include "scenes/ObjectModels.h"
#include "scenes/RouteGuidance.h"
#include "scenes/RoutePropsBuilder.h"
#include "scenes/SkyBuilder.h"

namespace fb {

namespace {
// The front face of the name board of `bus_stop` (tools/modelgen/places.py), in the shelter's
// axes, and the lit panel inside its frame: white capitals on blue, a short name 0.3 m tall.
constexpr glm::vec3 kNameBoard{-0.1725f, 2.775f, 0.96f};
constexpr glm::vec2 kNamePanel{3.48f, 0.47f};
constexpr float kNameLetters = 0.3f;
constexpr glm::vec4 kNameInk{1.0f, 1.0f, 0.95f, 1.0f};
constexpr glm::vec4 kNameBlue{0.03f, 0.15f, 0.55f, 1.0f};
}  // namespace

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
    levels.levelData[i] =
        buildLevel(kit, root, mode.levels[i], mode.mode != LevelCatalog::kParkingMode);
  };
  std::optional<std::size_t> chosen = LevelChoice::in(mode);
  if (chosen) buildOne(*chosen);
  for (std::size_t i = 0; i < count; ++i) {
    if (i != chosen) buildOne(i);
  }
}

LevelsData LevelTableBuilder::buildLevel(SceneKit& kit, GameObject& root, const LevelSpec& level,
                                         bool shelters) {
  LevelsData data;
  data.LevelReward = level.reward;
  data.ParSeconds = level.par;
  data.LevelDescription = level.description;
  for (std::size_t k = 0; k < level.stops.size(); ++k)
    buildStop(kit, data, root, level.stops[k], k, shelters);
  RoutePropsBuilder::build(kit, root, level.route);
  buildParkingLot(kit, data, root, level);
  SkyBuilder::level(kit, root, level.sky);
  return data;
}

// One target per stop, so closing the doors at any stop before the last has a next target.
void LevelTableBuilder::buildStop(SceneKit& kit, LevelsData& data, GameObject& root,
                                  const StopSpec& stop, std::size_t k, bool shelter) {
  std::string number = std::to_string(k + 1);
  GameObject& target = kit.placed("Destination" + number, &root, stop.at, k == 0);
  data.Destinations.emplace_back(&target);
  // The stop takes the bus parked in its bay, not at the first touch of its front bumper.
  Collider& bay = kit.volume("ParkBus" + number, &target, "ParkBus", stop.at);
  bay.size = glm::vec3(stop.bay.size.x, bay.size.y, stop.bay.size.y);
  bay.enclosing = true;
  bay.enclosingTurn = stop.bay.turn;
  const Kerb kerb = kerbOf(stop);
  RouteGuidance::build(kit, target, bay.gameObject(), stop, kerb.side, number);
  if (shelter) buildShelter(kit, root, stop, kerb, number);
  data.EndPoints.emplace_back(&kit.placed("EndPoint" + number, &root, stop.at));
  for (std::size_t p = 0; p < stop.passengers.size(); ++p) {
    std::string name = "Passenger" + number + "_" + std::to_string(p + 1);
    GameObject& passenger = kit.placed(name, &target, stop.passengers[p]);
    passenger.addComponent<Animator>();
    FigureDress::dress(passenger, FigureDress::seedOf(name),
                       ObjectModels::of(stop.passengers[p], "Person"));
    // The door control starts each walker in turn once the doors are open.
    passenger.addComponent<WaypointController>().setEnabled(false);
    data.LevelPassenger.emplace_back(&passenger);
  }
}

// The side the passengers wait on, seen along the stop's heading, and how far out they stand.
LevelTableBuilder::Kerb LevelTableBuilder::kerbOf(const StopSpec& stop) {
  Kerb kerb;
  const glm::quat facing = yawRotation(stop.at.yaw);
  float sum = 0.0f;
  for (const Placement& p : stop.passengers) {
    float x = (glm::inverse(facing) * (p.position - stop.at.position)).x;
    sum += x;
    kerb.reach = std::max(kerb.reach, std::abs(x));
  }
  kerb.side = sum < 0.0f ? -1.0f : 1.0f;
  return kerb;
}

// Behind the waiting passengers and the traffic lane that swings out behind them, facing the
// road, its name on the board along its top. Apart from the target: the stop stands whichever
// leg is driven.
void LevelTableBuilder::buildShelter(SceneKit& kit, GameObject& root, const StopSpec& stop,
                                     const Kerb& kerb, const std::string& number) {
  constexpr float kBehindLane = 5.5f;
  const glm::quat facing = yawRotation(stop.at.yaw);
  Placement at{stop.at.position + facing * glm::vec3(kerb.side * (kerb.reach + kBehindLane), 0, 0),
               stop.at.yaw + (kerb.side > 0.0f ? 270.0f : 90.0f)};
  GameObject& shelter = kit.placed("BusStop" + number, &root, at);
  const std::string model = ObjectModels::of(stop.at, "Stop");
  SceneKit::model(shelter, model);
  // Another shelter a level names has no board of ours to write on.
  if (model != ObjectModels::of("Stop")) return;
  SignText& name = shelter.addComponent<SignText>();
  name.text = stop.name;
  name.letterHeight = kNameLetters;
  name.color = kNameInk;
  name.boardColor = kNameBlue;
  name.boardSize = kNamePanel;
  name.offset = kNameBoard;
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
  SkyBuilder::openWorld(kit, pickups);
  for (std::size_t i = 0; i < scene.openWorld->pickups.size(); ++i) {
    const PickUpSpec& p = scene.openWorld->pickups[i];
    RoutePropsBuilder::buildPickUp(kit, pickups, p.tag, Placement{p.position, 0.0f},
                                   std::to_string(i + 1));
  }
}

}  // namespace fb
