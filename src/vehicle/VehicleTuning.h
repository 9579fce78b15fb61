#pragma once

namespace fb {

/// How one vehicle drives: its engine, brakes, steering, wheels and suspension. The defaults are
/// a plain city bus of the default size (2.5 x 3.2 x 11 m) and about 9 t. Forces are for the whole
/// vehicle, in newtons.
struct VehicleTuning {
  /// Pull of the engine at the driven (rear) wheels, up to near the top speed.
  float engineForce = 12000.0f;
  /// Forward and reverse speed limits, km/h.
  float topSpeed = 60.0f;
  float reverseTopSpeed = 15.0f;
  float brakeForce = 55000.0f;
  /// Of the front wheels at a standstill, in degrees; less as the speed grows.
  float maxSteerAngle = 35.0f;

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
};

}  // namespace fb
