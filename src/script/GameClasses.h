#pragma once

#include "engine/ClassInfo.h"

namespace fb {

/// The game's classes that have operations, known before the game starts, so a script's `call`
/// line is checked against the operation it names as the script is read. The engine's own
/// registry only holds the classes of objects it has met.
class GameClasses {
 public:
  static const ClassRegistry& all();
};

}  // namespace fb
