#pragma once

namespace fb {

/// How well the roads grip today, as a share of what the vehicle's tyres hold on them dry: the
/// weather's part (rain, falling snow), once per running game. Whoever sets the weather sets
/// it, and the vehicle reads it on every physics step; 1 until then.
class RoadGrip {
 public:
  static float current();
  /// Kept from 0.1 to 1; anything that is not a number reads as 1.
  static void set(float share);
};

}  // namespace fb
