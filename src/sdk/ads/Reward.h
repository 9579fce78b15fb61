#pragma once

#include <string>

namespace fb {

/// What a rewarded ad reports the viewer earned by watching it to the end.
struct Reward {
  std::string type;
  int amount = 0;
};

}  // namespace fb
