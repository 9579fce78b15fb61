#pragma once

namespace fb {

/// How hard the bus may speed up, slow down and swing sideways (m/s²) before a passenger calls
/// it harsh; braking and turning count only above `atSpeed` (m/s), as a hard stop from walking
/// pace or a tight corner crept round is no harsh ride. The bus's acceleration is smoothed over
/// `smoothing` seconds first, so one physics step's shake is not a harsh moment; a step above
/// `jolt` is no driving (a crash's impact, the bus set back at a checkpoint) and is left out.
struct ComfortLimits {
  float braking = 4.5f;
  float starting = 2.5f;
  float turning = 3.5f;
  float atSpeed = 6.0f;
  float smoothing = 0.3f;
  float jolt = 30.0f;
};

}  // namespace fb
