/*
 * Advances the hour each frame and relights the Atmosphere on the same object.
 */
#include "look/DayCycle.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "look/Atmosphere.h"
#include "look/SkyLight.h"

namespace fb {

void DayCycle::onEnable() {
  apply();
}

void DayCycle::onFrame() {
  const float dt = Engine::current().clock().deltaTime();
  // With minutesADay at 24, one second adds 24 / 1440 = 1/60 hour; fmod wraps 24 to 0.
  hour = std::fmod(hour + dt * 24.0f / (60.0f * minutesADay), 24.0f);
  apply();
}

void DayCycle::apply() {
  if (Atmosphere* air = gameObject().getComponent<Atmosphere>())
    SkyLight::light(*air, hour, daySky);
}

}  // namespace fb
