#pragma once

#include <string>

#include "content/LevelCatalog.h"
#include "scenes/SceneKit.h"

namespace fb {

/// Builds what a level places along its route besides its stops, under the level's root, so it
/// is in play only while that level is. Each trigger volume is named after its tag and its
/// number within the level ("TollPlaza1", "Coin2", "CrashFromHill1"), the land mines
/// "Landmine<n>" and plain props after their kind ("Cone3"): scripts name them so.
class RoutePropsBuilder {
 public:
  static void build(SceneKit& kit, GameObject& root, const RouteSpec& route);

 private:
  static void buildToll(SceneKit& kit, GameObject& root, const Placement& at, const std::string& n);
  static void buildWashStation(SceneKit& kit, GameObject& root, const Placement& at,
                               const std::string& n);
  static void buildRepairShop(SceneKit& kit, GameObject& root, const Placement& at,
                              const std::string& n);
  static void buildCheckpoints(SceneKit& kit, GameObject& root,
                               const std::vector<CheckpointSpec>& checkpoints);
  static void buildMoveable(SceneKit& kit, GameObject& root, const Placement& at,
                            const std::string& n);
  static void buildLandMine(SceneKit& kit, GameObject& root, const Placement& at,
                            const std::string& n);
  static void buildProps(SceneKit& kit, GameObject& root, const std::vector<BodySpec>& props);
};

}  // namespace fb
