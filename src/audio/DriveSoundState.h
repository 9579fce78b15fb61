#pragma once

#include <array>
#include <glm/glm.hpp>

namespace fb {

/// A car of the traffic as the driving sounds hear it: where it is and how fast it goes.
struct HeardCar {
  glm::vec3 at{0.0f};
  float speed = 0.0f;
};

/// What the driving sounds hear of the bus and around it this frame: the engine and gearbox,
/// how the bus moves, the driver's signals, the doors, a knock it took, where the listener is
/// and the traffic near it. Whoever drives the scene fills it; a test sets it as it likes.
struct DriveSoundState {
  static constexpr int kMaxCars = 16;

  /// The engine as its controller reports it; an rpm of 0 means it reports nothing.
  float rpm = 0.0f;
  float idleRpm = 700.0f;
  float maxRpm = 2400.0f;
  float load = 0.0f;
  int shifts = 0;
  /// The driver's throttle (0 to 1), the load when the engine reports none.
  float throttle = 0.0f;
  /// Metres a second over the ground, and sideways across the bus's heading.
  float speed = 0.0f;
  float slip = 0.0f;
  /// Metres a second squared towards the inside of a turn.
  float lateralAcceleration = 0.0f;
  bool braking = false;
  /// The game holds the bus still (at a stop, while passengers board).
  bool frozen = false;
  bool indicating = false;
  bool horn = false;
  bool doorsOpen = false;
  /// The speed the bus lost to its strongest knock since the last frame, metres a second.
  float impact = 0.0f;
  glm::vec3 listener{0.0f};
  /// The listener's right: a car on that side is heard from the right speaker.
  glm::vec3 listenerRight{1.0f, 0.0f, 0.0f};
  std::array<HeardCar, kMaxCars> cars{};
  int carCount = 0;
};

}  // namespace fb
