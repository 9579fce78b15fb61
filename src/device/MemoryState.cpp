/*
 * Maps memory states to string literals, so returned views never dangle; values outside the
 * enumerators give "OK".
 */
#include "device/MemoryState.h"

namespace Korvane::Quality {

std::string_view toString(MemoryState state) {
  switch (state) {
    case MemoryState::OK:
      return "OK";
    case MemoryState::ApproachingLimit:
      return "ApproachingLimit";
    case MemoryState::Critical:
      return "Critical";
  }
  return "OK";
}

}  // namespace Korvane::Quality
