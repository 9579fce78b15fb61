/*
 * Turns a graphics choice into its button caption and into device settings; a number outside the
 * four choices reads as Auto and acts as Auto.
 */
#include "progress/GraphicsQuality.h"

#include "engine/Engine.h"

namespace fb {

const char* GraphicsQuality::caption(int choice) {
  switch (choice) {
    case kLow:
      return "Graphics: Low";
    case kMedium:
      return "Graphics: Medium";
    case kHigh:
      return "Graphics: High";
    default:
      return "Graphics: Auto";
  }
}

void GraphicsQuality::apply(int choice) {
  Device& device = Engine::current().device();
  const bool automatic = !valid(choice) || choice == kAuto;
  device.setQualityFollowsMemory(automatic);
  // In Auto the level stays as it was until something else sets it.
  if (!automatic) device.setQualityLevel(choice);
}

}  // namespace fb
