#pragma once

#include "roads/Bay.h"
#include "roads/PaintBrush.h"
#include "roads/RoadLook.h"

namespace fb {

class Log;

/// Paints bays: a border just inside the bay's rectangle and its number as seven-segment
/// strokes in the middle, sized to fit, above every other paint.
class BayPainter {
 public:
  BayPainter(const RoadLook& look, MeshWriter& out);

  /// A bay that is not finite or has no size is an error line and is left out.
  void paint(const Bay& bay, Log& log);

  static constexpr float kBorder = 0.15f;

 private:
  void border(const GroundRect& area);
  void number(const GroundRect& area, int number);
  /// One digit `height` tall, its middle `across` metres right of the bay's centre.
  void digit(const GroundRect& area, int value, float across, float height);
  /// A rectangle of the bay's own axes (across, along), from one corner to the other.
  void stroke(const GroundRect& area, glm::vec2 lo, glm::vec2 hi);

  RoadLook look_;
  PaintBrush brush_;
};

}  // namespace fb
