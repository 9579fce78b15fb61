#pragma once

namespace fb {

class DrivingHud;
struct HudCanvas;

/// The bus's speed: a card with the number in km/h over a bar that fills up to the top speed
/// drawn (`kTopKmh`).
class HudSpeed {
 public:
  static constexpr float kTopKmh = 120.0f;

  static void draw(const DrivingHud& hud, const HudCanvas& canvas);
};

}  // namespace fb
