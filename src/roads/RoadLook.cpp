#include "roads/RoadLook.h"

namespace fb {

const char* styleName(RoadStyle style) {
  switch (style) {
    case RoadStyle::City:
      return "City";
    case RoadStyle::OffRoad:
      return "OffRoad";
    case RoadStyle::Snow:
      return "Snow";
    case RoadStyle::Parking:
      return "Parking";
  }
  return "?";
}

RoadLook RoadLook::of(RoadStyle style) {
  RoadLook look;
  switch (style) {
    case RoadStyle::City:
      look.crossings = true;
      look.kerbs = true;
      break;
    case RoadStyle::OffRoad:
      look.surface = Surface::Dirt;
      look.surfaceColour = glm::vec4(0.47f, 0.37f, 0.25f, 1.0f);
      look.centreLines = look.laneLines = look.edgeLines = look.stopLines = false;
      look.softEdge = 1.5f;
      look.edgeWobble = 0.5f;
      break;
    case RoadStyle::Snow:
      look.surface = Surface::Snow;
      look.surfaceColour = glm::vec4(0.74f, 0.76f, 0.80f, 1.0f);
      // Worn by the ploughs: the paint shows through the snow at half strength.
      look.white.a = 0.45f;
      look.yellow.a = 0.45f;
      look.banks = true;
      break;
    case RoadStyle::Parking:
      // A car park: bays, not lanes, are painted.
      look.centreLines = look.laneLines = look.edgeLines = false;
      break;
  }
  return look;
}

}  // namespace fb
