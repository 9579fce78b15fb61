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
  /// A coin's or a diamond's volume, tagged and named `tag` + `n`, wearing its spinning model.
  static void buildPickUp(SceneKit& kit, GameObject& parent, const std::string& tag,
                          const Placement& at, const std::string& n);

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
  static void buildInspection(SceneKit& kit, GameObject& root, const Placement& at,
                              const std::string& n);
  static void buildLandMine(SceneKit& kit, GameObject& root, const Placement& at,
                            const std::string& n);
  static void buildProps(SceneKit& kit, GameObject& root, const std::vector<BodySpec>& props);
};

}  // namespace fb
