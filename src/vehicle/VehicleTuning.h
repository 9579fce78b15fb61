#pragma once

#include <vector>

namespace fb {

/// A point of an engine's torque curve: at `rpm`, this `share` of its peak torque.
struct TorquePoint {
  float rpm = 0.0f;
  float share = 1.0f;
};

/// How one vehicle drives: its engine and gearbox, brakes, steering, wheels and suspension. The
/// defaults are a plain city bus of the default size (2.5 x 3.2 x 11 m) and about 9 t. Forces
/// are for the whole vehicle, in newtons.
struct VehicleTuning {
  /// Pull at the driven (rear) wheels in first gear with the engine at its peak torque; the
  /// higher gears pull less by their ratios.
  float engineForce = 24000.0f;
  /// Forward and reverse speed limits, km/h: the governor fades the pull over the last twentieth.
  float topSpeed = 60.0f;
  float reverseTopSpeed = 15.0f;
  float brakeForce = 55000.0f;
  /// Of the front wheels at a standstill, in degrees; less as the speed grows.
  float maxSteerAngle = 35.0f;
  /// Seconds the steering takes from straight ahead to full lock at a standstill; longer at
  /// speed.
  float steerTime = 0.4f;

  /// The engine: its torque over its speed as shares of its peak, at rising rpm (none past the
  /// last point), its idle and its governed speed.
  std::vector<TorquePoint> torqueCurve{
      {700.0f, 0.6f}, {1200.0f, 1.0f}, {1700.0f, 1.0f}, {2400.0f, 0.65f}};
  float idleRpm = 700.0f;
  float maxRpm = 2400.0f;
  /// The automatic gearbox: each forward gear's ratio (falling; reverse has first's, pulling
  /// `Powertrain::kReverseShare` of its pull), the final
  /// drive's, the engine speeds it shifts up and down at, and how long a shift cuts the pull.
  std::vector<float> gearRatios{3.4f, 1.9f, 1.4f, 1.0f};
  float finalDrive = 6.0f;
  float shiftUpRpm = 2100.0f;
  float shiftDownRpm = 1100.0f;
  float shiftTime = 0.35f;

  float wheelRadius = 0.5f;
  /// Front axle to rear axle, and left wheel to right wheel, in metres.
  float wheelBase = 6.6f;
  float track = 2.1f;

  /// Suspension: the spring's length unloaded (m); its stiffness per kilogram of vehicle, so the
  /// same value gives the same sag to any mass (about 9.8 / (4 x stiffness) metres on four
  /// wheels); the damping while it extends and while it compresses; and how far it may travel
  /// from its rest length either way (m).
  float suspensionRestLength = 0.35f;
  float suspensionStiffness = 22.0f;
  float suspensionDamping = 2.8f;
  float suspensionCompression = 4.2f;
  float maxTravel = 0.25f;

  /// Grip: how much of the load a tyre can push with before it slides (1 is dry asphalt).
  float frictionSlip = 1.4f;
  /// How much the sideways grip leans the body (0 none, 1 all): small, or tall buses tip over.
  float rollInfluence = 0.1f;
  /// How much the pull and the braking pitch the body on its springs, as a share of what they
  /// would with the centre of mass where it is (1): more shows the load of a tall body moving.
  float pitchInfluence = 1.0f;
};

}  // namespace fb
