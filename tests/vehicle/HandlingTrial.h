#pragma once

// How a bus drives, measured on a fixed step on flat ground: each figure from a fresh game, so
// they repeat exactly. Shared by the vehicle tests and the handling benchmark.

#include <glm/glm.hpp>

#include "vehicle/VehicleTuning.h"

namespace fb::test {

/// A bus as the bus fleet makes it: its tuning, its mass (kg) and its body (width, height,
/// length in metres).
struct TrialBus {
  VehicleTuning tuning;
  float mass = 10000.0f;
  glm::vec3 size{2.5f, 3.2f, 11.0f};
};

/// Seconds from rest to `kmh` at full throttle (the trial's minute if never).
float secondsTo(const TrialBus& bus, float kmh);
/// The highest speed (km/h) of a minute at full throttle.
float topSpeed(const TrialBus& bus);
/// Metres to a standstill braking fully from 50 km/h, and the most the body pitched meanwhile
/// (degrees, nose down positive).
struct Braking {
  float distance = 0.0f;
  float pitch = 0.0f;
};
Braking brakingFromFifty(const TrialBus& bus);
/// Full lock to the right held at `kmh`: the diameter (m) of the circle the bus's middle drives,
/// and the most it leaned meanwhile (degrees).
struct Turning {
  float diameter = 0.0f;
  float roll = 0.0f;
};
Turning turningAt(const TrialBus& bus, float kmh);

}  // namespace fb::test
