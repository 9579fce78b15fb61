#pragma once

#include "scenes/SceneKit.h"

namespace fb {

class LevelManager;
struct DrivingSceneSpec;
struct LevelSpec;
struct Levels;
struct LevelsData;
struct ModeSpec;
struct StopSpec;

/// Builds the level table of a driving scene from its level file: one inactive root per level
/// with its route, a spawn point per level, and the open world's spawn point and pick-ups.
///
/// A leg's target holds the parking zone and the passengers waiting at the stop it leads to, so
/// only the current leg's zone and passengers are in play; the end-point markers stand apart.
/// Every level names its objects alike ("ParkBus2", "Coin1"), and a look-up by name takes the
/// first match in hierarchy order, active ones first: the root of the level being started is
/// built first among its mode's roots, so its objects are the ones found, even those not
/// active yet.
class LevelTableBuilder {
 public:
  static void build(SceneKit& kit, LevelManager& table, const DrivingSceneSpec& scene);

 private:
  static void buildMode(SceneKit& kit, Levels& levels, GameObject& parent, const ModeSpec& mode);
  static LevelsData buildLevel(SceneKit& kit, GameObject& root, const LevelSpec& level);
  static void buildStop(SceneKit& kit, LevelsData& data, GameObject& root, const StopSpec& stop,
                        std::size_t k);
  static void buildParkingLot(SceneKit& kit, LevelsData& data, GameObject& root,
                              const LevelSpec& level);
  static void buildOpenWorld(SceneKit& kit, LevelManager& table, const DrivingSceneSpec& scene);
};

}  // namespace fb
