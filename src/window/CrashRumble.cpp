#include "window/CrashRumble.h"

#include <algorithm>

#include "engine/World.h"
#include "look/DrivingHud.h"

namespace fb {

std::optional<CrashRumble::Shake> CrashRumble::felt(const World& world) {
  const DrivingHud* hud = nullptr;
  world.eachListed<DrivingHud>([&hud](const DrivingHud& h) { hud = &h; });
  if (!hud) {
    crashes_ = 0;
    lastKmh_ = 0.0f;
    return std::nullopt;
  }
  // The frame of the crash may already see the bus slowed by it: the faster of the two counts.
  const float kmh = std::max(lastKmh_, hud->speedKmh);
  lastKmh_ = hud->speedKmh;
  const bool crashed = hud->crashes > crashes_;
  crashes_ = hud->crashes;  // a level started again counts from zero
  if (!crashed) return std::nullopt;
  const float strength = std::clamp(kLeast + (1.0f - kLeast) * kmh / kFullKmh, kLeast, 1.0f);
  return Shake{strength, static_cast<unsigned>(150.0f + 350.0f * strength)};
}

}  // namespace fb
