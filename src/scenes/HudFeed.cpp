#include "scenes/HudFeed.h"

#include <algorithm>

#include "content/LevelCatalog.h"
#include "engine/World.h"
#include "look/DrivingHud.h"
#include "physics/RigidBody.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/route/PlayerBusBridge.h"
#include "scenes/LevelChoice.h"

namespace fb {

namespace {
constexpr float kKmhPerMetrePerSecond = 3.6f;
// The metres from the bus to the map's rim: a street or two round the bus, or the car park.
constexpr float kCityMapMetres = 120.0f;
constexpr float kParkingMapMetres = 50.0f;

glm::vec2 ground(const glm::vec3& p) {
  return {p.x, p.z};
}

std::shared_ptr<const HudMapLines> mapOf(const DrivingSceneSpec& scene) {
  auto map = std::make_shared<HudMapLines>();
  if (!scene.roads) return map;
  for (const Lane& lane : scene.roads->lanes()) {
    std::vector<glm::vec2>& line = map->roads.emplace_back();
    for (const glm::vec3& p : lane.points) line.push_back(ground(p));
  }
  return map;
}
}  // namespace

// The level played is the one the scene was built for (`LevelChoice`); its stops are paired
// with their targets in the level table, in route order.
void HudFeed::build(GameObject& host, const DrivingSceneSpec& scene, const LevelManager& table,
                    GameManager& game) {
  DrivingHud& hud = host.addComponent<DrivingHud>();
  hud.map = mapOf(scene);
  HudFeed& feed = host.addComponent<HudFeed>();
  feed.hud = &hud;
  feed.game = &game;
  feed.loading = host.world().find("LoadingPanel");
  if (game.GameCash) hud.coinsText = &game.GameCash->gameObject();
  if (game.Passengers) hud.passengersText = &game.Passengers->gameObject();
  if (game.CrashText) hud.crashesText = &game.CrashText->gameObject();
  for (const ModeSpec& mode : scene.modes) {
    std::optional<std::size_t> level = LevelChoice::in(mode);
    const Levels* levels = table.levelsOf(mode.mode);
    if (!level || !levels || *level >= levels->levelData.size()) continue;
    const LevelSpec& played = mode.levels[*level];
    const LevelsData& data = levels->levelData[*level];
    std::size_t count = std::min(played.stops.size(), data.Destinations.size());
    bool parking = mode.mode == LevelCatalog::kParkingMode;
    for (std::size_t k = 0; k < count; ++k) {
      bool last = k + 1 == count;
      const char* label =
          parking ? (last ? "Park in" : "Stop in") : (last ? "Terminal" : "Next stop");
      feed.stops.push_back({data.Destinations[k], played.stops[k].name, label});
      hud.stops.push_back(ground(played.stops[k].at.position));
    }
    hud.mapMetres = parking ? kParkingMapMetres : kCityMapMetres;
    for (const glm::vec3& p : played.path) hud.route.push_back(ground(p));
  }
}

void HudFeed::onFrame() {
  DrivingHud* state = hud.get();
  if (!state) return;
  PlayerBusBridge* bus = PlayerBusBridge::Instance();
  state->shown = bus && !covered();
  if (!bus) return;
  const GameObject& o = bus->gameObject();
  state->bus = ground(o.transform().position());
  state->headingDegrees = o.transform().yawDegrees();
  const RigidBody* body = o.getComponent<RigidBody>();
  state->speedKmh = body ? glm::length(body->velocity) * kKmhPerMetrePerSecond : 0.0f;
  state->crashes = bus->CrashCount;
  aimAtTarget(*state);
}

// The level shows one target at a time: the stop whose target is active.
void HudFeed::aimAtTarget(DrivingHud& state) const {
  state.hasTarget = false;
  for (std::size_t k = 0; k < stops.size(); ++k) {
    const GameObject* target = stops[k].target.get();
    if (!target || !target->activeInHierarchy()) continue;
    state.hasTarget = true;
    // Copied only when the target changes: no allocation while a leg is driven.
    if (state.targetName != stops[k].name) state.targetName = stops[k].name;
    if (state.targetLabel != stops[k].label) state.targetLabel = stops[k].label;
    state.target = ground(target->transform().position());
    return;
  }
}

// A gameplay panel, the bus offer or the loading screen over the HUD, or the game paused.
bool HudFeed::covered() const {
  if (GameObject* l = loading.get(); l && l->activeInHierarchy()) return true;
  GameManager* gm = game.get();
  if (!gm) return true;
  if (GameManager::gameStatus() == GameStatus::Pause) return true;
  if (GameObject* offer = gm->GetVehiclePopUp.get(); offer && offer->activeInHierarchy()) {
    return true;
  }
  for (const Ref<GameObject>& panel : gm->_GamePlayCanvas) {
    if (panel && panel->activeInHierarchy()) return true;
  }
  return false;
}

}  // namespace fb
