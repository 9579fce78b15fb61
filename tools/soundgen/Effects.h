#pragma once

#include <vector>

#include "Recipe.h"

namespace soundgen {

/// The game's sound effects, at 22050 Hz: UI click, crashes, horn, doors, brakes, coins,
/// chimes, jingles and the passengers' voices.
class Effects {
 public:
  static constexpr int kRate = 22050;
  static const std::vector<Recipe>& all();
};

}  // namespace soundgen
