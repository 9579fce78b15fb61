/*
 * Looks names up by enum value, so the table must keep the order of Surface; a value past its end
 * gives "?".
 */
#include "roads/Surface.h"

namespace fb {

const char* surfaceName(Surface s) {
  static constexpr const char* kNames[kSurfaceCount] = {
      "Asphalt",  "Dirt", "Snow",     "LaneMarking", "EdgeLine", "StopLine",
      "Crossing", "Kerb", "Pavement", "Bank",        "BayPaint"};
  return surfaceIndex(s) < kSurfaceCount ? kNames[surfaceIndex(s)] : "?";
}

}  // namespace fb
