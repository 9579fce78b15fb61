#pragma once

#include <vector>

#include "Recipe.h"

namespace soundgen {

/// The music loops, at 11025 Hz to keep the files small: the menu's calm theme and two driving
/// themes.
class Music {
 public:
  static constexpr int kRate = 11025;
  static const std::vector<Recipe>& all();
};

}  // namespace soundgen
