#pragma once

#include <optional>

namespace fb {

class World;

/// How hard the pads shake when the driven bus crashes: the scene's `DrivingHud` counts the
/// crashes, and each new one is felt by how fast the bus was going into it.
class CrashRumble {
 public:
  /// A crash at this speed or faster shakes at full strength.
  static constexpr float kFullKmh = 40.0f;
  /// The least a crash is felt, however slow.
  static constexpr float kLeast = 0.3f;

  struct Shake {
    float strength;  // 0 to 1
    unsigned milliseconds;
  };

  /// Called once a frame: the shake of a crash since the last call, if there was one.
  std::optional<Shake> felt(const World& world);

 private:
  int crashes_ = 0;
  float lastKmh_ = 0.0f;
};

}  // namespace fb
