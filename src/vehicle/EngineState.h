#pragma once

namespace fb {

/// What the engine and gearbox did at the last physics step, for what the bus sounds and shows:
/// the engine's speed in revolutions a minute, the gear (1 and up forward, -1 reverse, 0 while
/// stopped in neutral), how hard the engine was asked to pull (0 to 1) and how many shifts the
/// gearbox has made since the vehicle was made, so a listener hears each one.
struct EngineState {
  float rpm = 0.0f;
  float idleRpm = 700.0f;
  float maxRpm = 2400.0f;
  int gear = 0;
  float load = 0.0f;
  int shifts = 0;
};

}  // namespace fb
