/*
 * Names scenes from a table indexed by enumerator value, so both must keep the same order.
 */
#include "frontend/Scenes.h"

namespace fb {

const char* toString(Scenes scene) {
  static constexpr const char* kNames[kSceneCount] = {"Splash",      "MainMenu", "CityMode",
                                                      "OffRoadMode", "SnowMode", "ParkingMode"};
  auto i = static_cast<int>(scene);
  // A value outside 0 to 5 yields "Splash".
  return i >= 0 && i < kSceneCount ? kNames[i] : "Splash";
}

}  // namespace fb
