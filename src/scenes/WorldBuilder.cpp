#include "scenes/WorldBuilder.h"

#include <map>
#include <memory>

#include "platform/Collider.h"
#include "platform/SceneFog.h"

namespace fb {

void WorldBuilder::build(SceneKit& kit, const WorldSpec& world) {
  ground(kit, world.ground);
  scenery(kit, world.scenery);
  if (world.fog) {
    SceneFog& fog = kit.object("Fog").addComponent<SceneFog>();
    fog.colour = world.fog->colour;
    fog.start = world.fog->start;
    fog.end = world.fog->end;
  }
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

// Flat ground reaches far past the roads so nothing drives off its edge; hills lie on it, the
// flat box reaching under them where the grid ends.
void WorldBuilder::ground(SceneKit& kit, const GroundSpec& g) {
  kit.solid("Ground", nullptr, Placement{{0.0f, -0.5f, 0.0f}, 0.0f}, {4000.0f, 1.0f, 4000.0f});
  if (!g.hills) return;
  GameObject& hills = kit.placed("Hills", nullptr, Placement{{g.center.x, 0.0f, g.center.y}, 0.0f});
  Collider& c = hills.addComponent<Collider>();
  c.shape = ShapeKind::HeightField;
  c.heightGrid = std::make_shared<const HeightGrid>(heights(g));
}

// A box stands on its placement: the position is the middle of its base.
void WorldBuilder::scenery(SceneKit& kit, const std::vector<ScenerySpec>& scenery) {
  if (scenery.empty()) return;
  GameObject& root = kit.object("Scenery");
  std::map<std::string, int> counts;
  for (const ScenerySpec& s : scenery) {
    Placement at = s.at;
    at.position.y += 0.5f * s.size.y;
    kit.solid(s.kind + std::to_string(++counts[s.kind]), &root, at, s.size);
  }
}

}  // namespace fb
