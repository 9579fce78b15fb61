#pragma once

#include <string>

namespace fb {

class DrivingHud;
struct HudCanvas;

/// The route's target: what it is ("Next stop", "Terminal", "Park in"), its name, how far it is
/// and an arrow pointing to it from the bus's heading. Nothing when the route has no target.
class NextStopIndicator {
 public:
  static void draw(const DrivingHud& hud, const HudCanvas& canvas);
  /// "85 m", "1.2 km": whole metres below a kilometre.
  static void distance(float metres, char* out, std::size_t size);
};

}  // namespace fb
