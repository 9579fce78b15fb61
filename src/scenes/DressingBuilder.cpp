/*
 * Turns the decor chosen by DressingPlan into scene objects. build() first stands the world's
 * items under one root, then each level's benches under that level's own root, and both go through
 * stand(), which takes heights from the ground and adds lights to street lamps.
 */
#include "scenes/DressingBuilder.h"

#include <map>

#include "look/LampLight.h"
#include "look/Look.h"
#include "play/LevelManager.h"
#include "scenes/DressingPlan.h"
#include "scenes/GroundHeights.h"
#include "scenes/SceneKit.h"

namespace fb {

namespace {
// The head of `street_lamp` (tools/modelgen/places.py) at the end of its arm, and the pool it
// lights on the road below.
constexpr glm::vec3 kLampHead{0.0f, 6.4f, 1.4f};
constexpr float kLampReach = 14.0f;

// Numbers pieces per model within one call: two trees and a bush become Decor_tree1, Decor_tree2
// and Decor_bush1. The count starts again for the next parent.
void stand(SceneKit& kit, GameObject& parent, const std::vector<DecorItem>& items,
           const GroundHeights& ground) {
  std::map<std::string, int> counts;
  for (const DecorItem& item : items) {
    std::string name = "Decor_" + item.model + std::to_string(++counts[item.model]);
    // The item's place is flat, so its y is the world's z and the height comes from the ground.
    glm::vec3 at(item.at.x, ground.at(item.at), item.at.y);
    GameObject& o = kit.placed(name, &parent, Placement{at, item.yaw});
    Look& look =
        SceneKit::look(o, Look::Shape::Box, {1.0f, 1.0f, 1.0f, 1.0f}, glm::vec3(item.scale));
    look.model = item.model;
    SceneKit::daylight(o);
    if (item.model == "street_lamp") {
      LampLight& light = o.addComponent<LampLight>();
      light.offset = kLampHead;
      light.reach = kLampReach;
    }
  }
}
}  // namespace

void DressingBuilder::build(SceneKit& kit, const DrivingSceneSpec& scene, const RoadSurfaces& roads,
                            const LevelManager& table, const GroundHeights& ground) {
  DressingPlan plan(scene, roads);
  std::vector<DecorItem> world = plan.world();
  if (!world.empty()) stand(kit, kit.object("Dressing"), world, ground);
  for (const ModeSpec& mode : scene.modes) {
    const Levels* levels = table.levelsOf(mode.mode);
    if (!levels) continue;
    // Specs and built levels are paired by index, and the loop ends with the shorter list.
    for (std::size_t i = 0; i < mode.levels.size() && i < levels->levels.size(); ++i) {
      std::vector<DecorItem> benches = plan.benches(mode.levels[i]);
      GameObject* root = levels->levels[i].get();
      // A level without benches gets no empty "Benches" object, and one with a null root is
      // skipped.
      if (!benches.empty() && root) stand(kit, kit.object("Benches", root), benches, ground);
    }
  }
}

}  // namespace fb
