#pragma once

#include <cstdint>

namespace fb {

/// What a banner show reports to its callback.
enum class AdsResult : std::int32_t {
  Failed = 0,  // never reported by the game
  Skipped = 1,
  Finished = 2,
};

}  // namespace fb
