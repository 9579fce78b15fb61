#pragma once

#include <vector>

#include "Recipe.h"

namespace soundgen {

/// The game's sound effects, at 22050 Hz: UI click, crashes, horn, doors, brakes, coins,
/// chimes, jingles, the passengers' voices and the engine's hum.
class Effects {
 public:
  static constexpr int kRate = 22050;
  static const std::vector<Recipe>& all();
};

}  // namespace soundgen
