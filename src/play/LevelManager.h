#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "play/Levels.h"

namespace fb {

/// The level table of a driving scene, indexed by mode index.
class LevelManager : public Behaviour<LevelManager> {
 public:
  static ClassInfo describe();
  /// The published table, set when it is created.
  static LevelManager* instance();

  std::vector<Levels> _levels;
  Ref<GameObject> OpenWorldBusSpawnPoint;
  Ref<GameObject> PickUps;

  /// Whether `mode` is one of the level-play modes (City, OffRoad, Snow, Parking).
  static bool isLevelPlayMode(int mode) { return mode == 0 || mode == 1 || mode == 2 || mode == 4; }
  /// The mode's levels, or nullptr when this scene has none for it.
  const Levels* levelsOf(int mode) const;
  /// The level being played in `mode`. A level index outside the mode's levels would leave the
  /// level without a start point, so it falls back to level 0 with an error line.
  int checkedLevel(const Levels& levels) const;

  void onCreate() override;
  void onFirstFrame() override;
};

}  // namespace fb
