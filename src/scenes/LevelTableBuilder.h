#pragma once

#include "scenes/SceneKit.h"

namespace fb {

class LevelManager;
struct DrivingSceneSpec;
struct LevelSpec;
struct Levels;

/// Builds the level table of a driving scene from its level file: one inactive root per level
/// with its route, a spawn point per level, and the open world's spawn point and pick-ups.
///
/// A leg's target holds the parking zone and the passengers waiting at the stop it leads to, so
/// only the current leg's zone and passengers are in play; the end-point markers stand apart.
class LevelTableBuilder {
 public:
  static void build(SceneKit& kit, LevelManager& table, const DrivingSceneSpec& spec);

 private:
  static void buildMode(SceneKit& kit, Levels& levels, GameObject& parent,
                        const std::vector<LevelSpec>& specs);
  static void buildLevel(SceneKit& kit, Levels& levels, GameObject& root, const LevelSpec& spec);
  static void buildOpenWorld(SceneKit& kit, LevelManager& table, const DrivingSceneSpec& spec);
};

}  // namespace fb
