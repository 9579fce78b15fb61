#pragma once

namespace fb {

class BusCatalog;
struct PlayerTexts;
struct ComfortLimits;
class World;
struct DrivingSceneSpec;

/// Builds a driving scene: the level controller with its UI, the level table, the buses with the
/// shared explosion effect, the traffic, the
/// first level's hints and the loading screen.
class DrivingScene {
 public:
  static void build(World& world, const DrivingSceneSpec& scene, const BusCatalog& buses,
                    const PlayerTexts& texts, const ComfortLimits& comfort);
};

}  // namespace fb
