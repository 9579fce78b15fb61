#pragma once

#include <cstdint>
#include <string_view>

namespace Korvane::Quality {

/// How short the device is of memory, as the memory monitor classifies it.
enum class MemoryState : std::int32_t { OK = 0, ApproachingLimit = 1, Critical = 2 };

/// "OK", "ApproachingLimit" or "Critical".
std::string_view toString(MemoryState state);

}  // namespace Korvane::Quality
