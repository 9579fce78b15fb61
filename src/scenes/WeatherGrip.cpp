/*
 * Sets the grip to `share` on enable; disabling puts it back to 1, whatever it was before.
 */
#include "scenes/WeatherGrip.h"

#include "vehicle/RoadGrip.h"

namespace fb {

void WeatherGrip::onEnable() {
  RoadGrip::set(share);
}

void WeatherGrip::onDisable() {
  RoadGrip::set(1.0f);
}

}  // namespace fb
