/*
 * Lays out and draws one card from the current speed. The number is measured first, as its width
 * and height place the unit beside it, and the bar runs along the bottom. The card is painted
 * before the rest because later shapes cover earlier ones.
 */
#include "window/HudSpeed.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "look/DrivingHud.h"
#include "window/HudCanvas.h"

namespace fb {

void HudSpeed::draw(const DrivingHud& hud, const HudCanvas& canvas) {
  UiRect r = canvas.place(hud::kSpeed);
  // A negative speed shows as 0, and 49.6 shows as 50.
  int kmh = static_cast<int>(std::lround(std::max(0.0f, hud.speedKmh)));
  char number[16];
  std::snprintf(number, sizeof number, "%d", kmh);
  char said[24];
  std::snprintf(said, sizeof said, "%d km/h", kmh);
  canvas.card(r);
  float pad = canvas.px(hud::kPad);
  float big = canvas.px(hud::kBigText);
  float small = canvas.px(hud::kSmallText);
  glm::vec2 n = canvas.measure(number, big);
  glm::vec2 unit = canvas.measure("km/h", small);
  // The number and its unit side by side, centred over the bar.
  float x = r.min.x + 0.5f * (r.size.x - n.x - pad - unit.x);
  float top = r.min.y + pad * 0.5f;
  canvas.text(number, {x, top}, big, hud::kText, r.size.x);
  // Lines up the bottoms of the two texts, then lifts the unit by a tenth of the number's height.
  canvas.text("km/h", {x + n.x + pad, top + n.y - unit.y - 0.1f * n.y}, small, hud::kDimText,
              unit.x);
  // Past kTopKmh the bar stays full while the number goes on rising; 60 km/h gives 60 / 120 = 0.5.
  float fill = std::clamp(hud.speedKmh / kTopKmh, 0.0f, 1.0f);
  ImVec2 low(r.min.x + 2.0f * pad, r.max().y - 1.6f * pad);
  ImVec2 high(r.max().x - 2.0f * pad, r.max().y - 0.9f * pad);
  canvas.draw.AddRectFilled(low, high, hud::kCardEdge, canvas.px(hud::kBarRounding));
  canvas.draw.AddRectFilled(low, ImVec2(low.x + fill * (high.x - low.x), high.y), hud::kAccent,
                            canvas.px(hud::kBarRounding));
  canvas.record(UiRecord::Kind::Text, "HudSpeed", said, r);
}

}  // namespace fb
