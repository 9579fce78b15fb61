#pragma once

#include "content/WorldSpec.h"

namespace fb {

class SceneKit;

/// Builds the scenes' sound controllers with their pools, music and clips (from data/sounds).
class SoundRig {
 public:
  /// A driving scene's GameplaySoundController: a pool for every sound id, the two driving
  /// themes on a looping music source, and the engine's hum, which follows the sfx volume; with
  /// it the driving sounds (the engine's hum among them) and their feed from the player's bus,
  /// with the world's bed of sound for `style`.
  static void buildGameplay(SceneKit& kit, WorldStyle style = WorldStyle::City);
  /// The main menu's MenuSoundController: pools for the menu's sounds (the click, coins, the
  /// garage's horn) and its theme on a looping source that also takes the music volume.
  static void buildMenu(SceneKit& kit);
};

}  // namespace fb
