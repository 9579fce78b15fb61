#pragma once

namespace fb {

class VehicleController;

/// What the autopilot knows of the bus it drives: its footprint and how it steers, as the
/// garage's card and the bus's own feel tell a player. Lengths in metres, speeds in m/s.
struct BusShape {
  float halfLength = 5.25f;
  float halfWidth = 1.25f;
  /// Front axle to rear axle; the axles sit either side of the bus's middle.
  float wheelBase = 6.3f;
  /// The front wheels' full lock, in radians.
  float lock = 0.66f;
  float topSpeed = 14.4f;

  /// The shape of the vehicle `bus` drives: its body's box and its tuning, scaled as its object
  /// is.
  static BusShape of(const VehicleController& bus);
};

}  // namespace fb
