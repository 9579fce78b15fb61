#include "scenes/WorldBuilder.h"

#include <map>

#include "engine/World.h"
#include "look/Atmosphere.h"
#include "look/NightLamps.h"
#include "physics/Collider.h"
#include "scenes/GroundHeights.h"
#include "scenes/SceneryLooks.h"
#include "scenes/TerrainBuilder.h"

namespace fb {

void WorldBuilder::build(SceneKit& kit, const WorldSpec& world, const GroundHeights& ground) {
  hills(kit, ground);
  TerrainBuilder::build(kit, world.ground, ground);
  scenery(kit, world, ground);
  atmosphere(kit, world);
}

// The scene's flat ground lies under the hills, reaching on where their grid ends. The hills
// are drawn as the terrain: their collider has no look of its own.
void WorldBuilder::hills(SceneKit& kit, const GroundHeights& ground) {
  if (!ground.grid()) return;
  glm::vec2 c = ground.center();
  GameObject& hills = kit.placed("Hills", nullptr, Placement{{c.x, 0.0f, c.y}, 0.0f});
  Collider& collider = hills.addComponent<Collider>();
  collider.shape = ShapeKind::HeightField;
  collider.heightGrid = ground.grid();
}

// A solid's box stands on its placement, raised onto the hills where they rise under it (a rock
// left at height 0 there would be buried, its model standing on the hill with nothing to hit):
// the object's point is the middle of its base, where its model stands.
void WorldBuilder::scenery(SceneKit& kit, const WorldSpec& world, const GroundHeights& ground) {
  if (world.scenery.empty()) return;
  GameObject& root = kit.object("Scenery");
  std::map<std::string, int> counts;
  for (const ScenerySpec& s : world.scenery) {
    Placement at = s.at;
    at.position.y += ground.at({at.position.x, at.position.z});
    GameObject& o = kit.placed(s.kind + std::to_string(++counts[s.kind]), &root, at);
    Collider& box = o.addComponent<Collider>();
    box.size = s.size;
    box.center = glm::vec3(0.0f, 0.5f * s.size.y, 0.0f);
    SceneryLooks::dress(o, s, world.style);
  }
}

// Exponential-squared haze that hides all but 2% of what stands at the fog's end, in the
// sky's colour, so the far ground fades into the sky.
void WorldBuilder::atmosphere(SceneKit& kit, const WorldSpec& world) {
  GameObject* air = kit.world().find("Atmosphere");
  Atmosphere* atmosphere = air ? air->getComponent<Atmosphere>() : nullptr;
  if (!atmosphere) {
    atmosphere = &kit.object("Atmosphere").addComponent<Atmosphere>();
    atmosphere->gameObject().addComponent<NightLamps>();
  }
  if (world.fog) {
    atmosphere->sky = world.fog->colour;
    atmosphere->fogDensity = 1.98f / world.fog->end;
  }
  if (world.sky) atmosphere->sky = *world.sky;
}

}  // namespace fb
