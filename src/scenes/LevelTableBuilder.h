#pragma once

#include <string>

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
  /// Where a stop's passengers wait: `side` 1 on its right, -1 on its left, `reach` metres out.
  struct Kerb {
    float side = 1.0f;
    float reach = 4.0f;
  };

  /// `shelters`: its stops are bus stops with a shelter (a parking lot's zones are not).
  static LevelsData buildLevel(SceneKit& kit, GameObject& root, const LevelSpec& level,
                               bool shelters);
  static void buildStop(SceneKit& kit, LevelsData& data, GameObject& root, const StopSpec& stop,
                        std::size_t k, bool shelter);
  static Kerb kerbOf(const StopSpec& stop);
  static void buildShelter(SceneKit& kit, GameObject& root, const StopSpec& stop, const Kerb& kerb,
                           const std::string& number);
  static void buildParkingLot(SceneKit& kit, LevelsData& data, GameObject& root,
                              const LevelSpec& level);
  static void buildOpenWorld(SceneKit& kit, LevelManager& table, const DrivingSceneSpec& scene);
};

}  // namespace fb
