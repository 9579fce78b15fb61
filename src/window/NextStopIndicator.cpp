/*
 * Draws the card for the route's target: a dial with the arrow on the left, the label and distance
 * on one line beside it, the name below. The bearing gives both the arrow's angle and the metres,
 * and the finished card is also recorded as text.
 */
#include "window/NextStopIndicator.h"

#include <imgui.h>

#include <cmath>
#include <cstdio>

#include "look/DrivingHud.h"
#include "window/HudCanvas.h"
#include "window/HudIcons.h"
#include "window/StopBearing.h"

namespace fb {

// The limit is where rounding would reach 1000: 999.4 gives "999 m" and 999.5 gives "1.0 km", so
// "1000 m" never appears.
void NextStopIndicator::distance(float metres, char* out, std::size_t size) {
  if (metres < 999.5f) {
    std::snprintf(out, size, "%d m", static_cast<int>(std::lround(metres)));
  } else {
    std::snprintf(out, size, "%.1f km", static_cast<double>(metres) / 1000.0);
  }
}

void NextStopIndicator::draw(const DrivingHud& hud, const HudCanvas& canvas) {
  if (!hud.hasTarget) return;
  StopBearing bearing = StopBearing::of(hud.bus, hud.headingDegrees, hud.target);
  UiRect r = canvas.place(hud::kNextStop);
  canvas.card(r);
  float pad = canvas.px(hud::kPad);
  // The dial fills the card's height less a pad above and below: 80 high with a pad of 10 gives a
  // radius of 30.
  float radius = 0.5f * r.size.y - pad;
  glm::vec2 dial(r.min.x + pad + radius, r.min.y + 0.5f * r.size.y);
  canvas.draw.AddCircleFilled(ImVec2(dial.x, dial.y), radius, hud::kCardEdge, 32);
  HudIcons::arrow(canvas.draw, dial, radius, bearing.degrees, hud::kTarget);

  char far[24];
  distance(bearing.metres, far, sizeof far);
  float left = dial.x + radius + pad;
  float width = r.max().x - pad - left;
  float small = canvas.px(hud::kSmallText);
  // Measured before the label is drawn, because the label may only use what the distance and a pad
  // leave of the line.
  glm::vec2 farSize = canvas.measure(far, small);
  canvas.text(hud.targetLabel.c_str(), {left, r.min.y + 0.6f * pad}, small, hud::kDimText,
              width - farSize.x - pad);
  canvas.text(far, {r.max().x - pad - farSize.x, r.min.y + 0.6f * pad}, small, hud::kAccent,
              farSize.x);
  canvas.text(hud.targetName.c_str(), {left, r.min.y + 0.6f * pad + 1.3f * small},
              canvas.px(hud::kText1), hud::kText, width);
  char said[96];
  // A name too long for the buffer is cut, and the distance after it is then lost from the record,
  // not from the card.
  std::snprintf(said, sizeof said, "%s %s", hud.targetName.c_str(), far);
  canvas.record(UiRecord::Kind::Text, "NextStop", said, r);
}

}  // namespace fb
