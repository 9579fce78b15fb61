#pragma once

namespace fb {

/// The comfort limits of data/comfort.json (see `ComfortFile`): how hard a bus may brake, start
/// and turn, in m/s², before a passenger calls it harsh; the speed (m/s) above which braking and
/// turning count; the seconds its acceleration is smoothed over; and the jolt above which a step
/// is an impact or a set-back, not driving.
struct ComfortSpec {
  float braking = 4.5f;
  float starting = 2.5f;
  float turning = 3.5f;
  float atSpeed = 6.0f;
  float smoothing = 0.3f;
  float jolt = 30.0f;
};

}  // namespace fb
