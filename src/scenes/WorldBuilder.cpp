#include "scenes/WorldBuilder.h"

#include <map>
#include <memory>

#include "engine/World.h"
#include "look/Atmosphere.h"
#include "physics/Collider.h"

namespace fb {

namespace {
glm::vec4 colourOf(const std::string& kind) {
  if (kind == "Tree") return {0.2f, 0.38f, 0.2f, 1.0f};
  if (kind == "SnowBank" || kind == "SnowPile") return {0.95f, 0.96f, 0.98f, 1.0f};
  if (kind == "Rock") return {0.45f, 0.43f, 0.4f, 1.0f};
  if (kind == "Kerb") return {0.75f, 0.75f, 0.72f, 1.0f};
  return {0.62f, 0.6f, 0.58f, 1.0f};
}
}  // namespace

void WorldBuilder::build(SceneKit& kit, const WorldSpec& world) {
  ground(kit, world.ground);
  scenery(kit, world.scenery);
  if (!world.fog) return;
  GameObject* air = kit.world().find("Atmosphere");
  Atmosphere* atmosphere = air ? air->getComponent<Atmosphere>() : nullptr;
  if (!atmosphere) atmosphere = &kit.object("Atmosphere").addComponent<Atmosphere>();
  // Exponential-squared haze that hides all but 2% of what stands at the fog's end.
  atmosphere->sky = world.fog->colour;
  atmosphere->fogDensity = 1.98f / world.fog->end;
}

HeightGrid WorldBuilder::heights(const GroundSpec& g) {
  HeightGrid grid;
  grid.spacing = g.spacing;
  grid.columns = static_cast<int>(g.size.x / g.spacing) + 1;
  grid.rows = static_cast<int>(g.size.y / g.spacing) + 1;
  glm::vec2 corner = g.center - 0.5f * g.spacing * glm::vec2(grid.columns - 1, grid.rows - 1);
  grid.heights.reserve(static_cast<std::size_t>(grid.columns) * grid.rows);
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      grid.heights.push_back(g.heightAt(corner + g.spacing * glm::vec2(column, row)));
    }
  }
  return grid;
}

// The scene's flat ground lies under the hills, reaching on where their grid ends.
void WorldBuilder::ground(SceneKit& kit, const GroundSpec& g) {
  if (!g.hills) return;
  GameObject& hills = kit.placed("Hills", nullptr, Placement{{g.center.x, 0.0f, g.center.y}, 0.0f});
  Collider& c = hills.addComponent<Collider>();
  c.shape = ShapeKind::HeightField;
  c.heightGrid = std::make_shared<const HeightGrid>(heights(g));
  SceneKit::look(hills, Look::Shape::Colliders, {0.5f, 0.4f, 0.28f, 1.0f});
}

// A box stands on its placement: the position is the middle of its base.
void WorldBuilder::scenery(SceneKit& kit, const std::vector<ScenerySpec>& scenery) {
  if (scenery.empty()) return;
  GameObject& root = kit.object("Scenery");
  std::map<std::string, int> counts;
  for (const ScenerySpec& s : scenery) {
    Placement at = s.at;
    at.position.y += 0.5f * s.size.y;
    GameObject& o = kit.solid(s.kind + std::to_string(++counts[s.kind]), &root, at, s.size);
    SceneKit::look(o, Look::Shape::Colliders, colourOf(s.kind));
  }
}

}  // namespace fb
