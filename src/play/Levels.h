#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "play/LevelsData.h"

namespace fb {

/// One mode's levels: a root object, a data record and a bus start point per level index.
struct Levels {
  std::string ModeName;
  std::vector<Ref<GameObject>> levels;
  std::vector<LevelsData> levelData;
  std::vector<Ref<GameObject>> BusSpawnPoints;

  /// Whether `level` indexes all three lists.
  bool hasLevel(int level) const {
    return level >= 0 && static_cast<std::size_t>(level) < levels.size() &&
           static_cast<std::size_t>(level) < levelData.size() &&
           static_cast<std::size_t>(level) < BusSpawnPoints.size();
  }
};

}  // namespace fb
