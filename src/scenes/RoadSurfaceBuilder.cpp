/*
 * Turns a scene's lanes, lots and bays into road meshes and hangs them on scene objects. The roads
 * come through the cache and go on one shared object, while bays are built afresh for each level
 * and go under that level's root. Both steps derive the settings and lots from the scene in the
 * same way, so the bays fit the lots that were paved.
 */
#include "scenes/RoadSurfaceBuilder.h"

#include "engine/Engine.h"
#include "look/MeshLook.h"
#include "look/MeshTiles.h"
#include "play/LevelManager.h"
#include "roads/RoadBuilder.h"
#include "scenes/GroundHeights.h"
#include "scenes/ParkingLots.h"
#include "scenes/RoadLookMesh.h"

namespace fb {

namespace {
// The roads are drawn in tiles this many metres across, so that the window draws only those in
// view: a city's roads are some 86 thousand triangles, most of them behind the camera.
constexpr float kRoadTile = 48.0f;

// Each tile becomes a MeshLook component of its own on the same object. The loop holds bare
// pointers, which stay valid because meshes owns both halves until the end.
void wear(GameObject& o, const RoadMesh& mesh, const GroundHeights& ground) {
  RoadLookMeshes meshes = RoadLookMesh::of(mesh, ground);
  for (const auto* whole : {meshes.solid.get(), meshes.blend.get()}) {
    for (auto& tile : MeshTiles::split(*whole, kRoadTile)) o.addComponent<MeshLook>().mesh = tile;
  }
}

// Numbers the bays from 1 in stop order. ParkingLots::spareBays counts on from the number of
// stops, so the two lists join without a clash.
std::vector<Bay> baysOf(const LevelSpec& level) {
  std::vector<Bay> bays;
  for (std::size_t i = 0; i < level.stops.size(); ++i) {
    const StopSpec& stop = level.stops[i];
    bays.push_back(
        {GroundRect{stop.at.position, stop.at.yaw, stop.bay.size}, static_cast<int>(i + 1)});
  }
  return bays;
}
}  // namespace

RoadSettings RoadSurfaceBuilder::settingsOf(WorldStyle style) {
  RoadSettings settings;
  switch (style) {
    case WorldStyle::City:
      settings.style = RoadStyle::City;
      break;
    case WorldStyle::OffRoad:
      settings.style = RoadStyle::OffRoad;
      break;
    case WorldStyle::Snow:
      settings.style = RoadStyle::Snow;
      break;
    case WorldStyle::Parking:
      // A car park's lots are rectangles: their straight edges come out the same on a coarse
      // grid, for a quarter of the vertices.
      settings.style = RoadStyle::Parking;
      settings.cellSize = kLotCell;
      break;
  }
  return settings;
}

std::shared_ptr<const RoadSurfaces> RoadSurfaceBuilder::build(SceneKit& kit,
                                                              const DrivingSceneSpec& scene,
                                                              const GroundHeights& ground) {
  RoadSettings settings = settingsOf(scene.world.style);
  std::vector<GroundRect> lots;
  if (scene.world.style == WorldStyle::Parking) lots = ParkingLots::of(scene);
  // The lambda runs only when the cache has no match, and before get returns, so capturing locals
  // by reference is fine here.
  auto surfaces = RoadCache::get(scene.roads, settings, lots, [&] {
    return RoadBuilder::build(RoadPlan{scene.roads.get(), lots, {}}, settings,
                              Engine::current().log());
  });
  // Done on a cache hit as well: the cache keeps the road mesh, not the scene object that shows
  // it.
  if (!surfaces->mesh.empty()) wear(kit.object("Roads"), surfaces->mesh, ground);
  return surfaces;
}

void RoadSurfaceBuilder::paintBays(SceneKit& kit, const DrivingSceneSpec& scene,
                                   const LevelManager& table, const GroundHeights& ground) {
  RoadSettings settings = settingsOf(scene.world.style);
  std::vector<GroundRect> lots;
  if (scene.world.style == WorldStyle::Parking) lots = ParkingLots::of(scene);
  std::size_t lot = 0;
  for (const ModeSpec& mode : scene.modes) {
    const Levels* levels = table.levelsOf(mode.mode);
    // The lot index runs on across modes and also moves past skipped levels, matching the order of
    // ParkingLots::of. If the first mode has 3 levels, the second mode's first level takes
    // lots[3].
    for (std::size_t i = 0; i < mode.levels.size(); ++i, ++lot) {
      if (!levels || i >= levels->levels.size()) continue;
      std::vector<Bay> bays = baysOf(mode.levels[i]);
      if (lot < lots.size()) {
        std::vector<Bay> spare = ParkingLots::spareBays(lots[lot], mode.levels[i]);
        bays.insert(bays.end(), spare.begin(), spare.end());
      }
      GameObject* root = levels->levels[i].get();
      if (bays.empty() || !root) continue;
      // No lanes and no lots go into this plan, only bays, so the roads are not laid a second time
      // under the level.
      RoadMesh mesh = RoadBuilder::build(RoadPlan{nullptr, {}, std::move(bays)}, settings,
                                         Engine::current().log());
      wear(kit.object("StopBays", root), mesh, ground);
    }
  }
}

}  // namespace fb
