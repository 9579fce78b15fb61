/*
 * Builds small pictures from a few filled shapes whose measures are fractions of a radius, so they
 * scale with it. Later shapes cover earlier ones in the draw list, which makes the order of the
 * calls part of the picture. Nothing is kept between calls.
 */
#include "window/HudIcons.h"

#include <imgui.h>

#include <cmath>

#include "window/HudStyle.h"

namespace fb {

namespace {
// `p` of a shape drawn pointing up, turned clockwise on the screen (y down).
ImVec2 turned(glm::vec2 centre, glm::vec2 p, float s, float c) {
  // At 90 degrees s is 1 and c is 0, so a tip at (0, -1) lands at (1, 0), pointing right.
  return ImVec2(centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c);
}
}  // namespace

void HudIcons::arrow(ImDrawList& draw, glm::vec2 centre, float radius, float degrees,
                     unsigned colour) {
  float a = glm::radians(degrees);
  float s = std::sin(a);
  float c = std::cos(a);
  // The tip lies r from the centre and the back corners about 0.95 r, so the arrow stays within
  // 0.75 of the radius at every angle.
  float r = 0.75f * radius;
  ImVec2 tip = turned(centre, {0.0f, -r}, s, c);
  ImVec2 left = turned(centre, {-0.62f * r, 0.72f * r}, s, c);
  ImVec2 notch = turned(centre, {0.0f, 0.32f * r}, s, c);
  ImVec2 right = turned(centre, {0.62f * r, 0.72f * r}, s, c);
  // Two halves: the arrow's notch makes it concave.
  draw.AddTriangleFilled(tip, left, notch, colour);
  draw.AddTriangleFilled(tip, notch, right, colour);
}

void HudIcons::coin(ImDrawList& draw, glm::vec2 centre, float radius) {
  ImVec2 c(centre.x, centre.y);
  draw.AddCircleFilled(c, radius, hud::kCoinEdge, 24);
  // The smaller face leaves a rim of 0.18 radius showing.
  draw.AddCircleFilled(c, 0.82f * radius, hud::kCoin, 24);
  draw.AddCircle(c, 0.58f * radius, hud::kCoinEdge, 24, std::max(1.0f, 0.12f * radius));
  float w = 0.14f * radius;
  draw.AddRectFilled(ImVec2(c.x - w, c.y - 0.34f * radius), ImVec2(c.x + w, c.y + 0.34f * radius),
                     hud::kCoinEdge);
}

void HudIcons::warning(ImDrawList& draw, glm::vec2 centre, float radius, unsigned colour) {
  ImVec2 top(centre.x, centre.y - radius);
  ImVec2 left(centre.x - 1.1f * radius, centre.y + 0.9f * radius);
  ImVec2 right(centre.x + 1.1f * radius, centre.y + 0.9f * radius);
  draw.AddTriangleFilled(top, left, right, colour);
  // Half the bar's width. The bar ends 0.3 radius below the centre and the dot starts at 0.6 -
  // 0.144 = 0.456, which leaves the gap between them.
  float w = 0.12f * radius;
  draw.AddRectFilled(ImVec2(centre.x - w, centre.y - 0.45f * radius),
                     ImVec2(centre.x + w, centre.y + 0.3f * radius), hud::kOutline);
  draw.AddCircleFilled(ImVec2(centre.x, centre.y + 0.6f * radius), 1.2f * w, hud::kOutline, 12);
}

void HudIcons::person(ImDrawList& draw, glm::vec2 centre, float radius, unsigned colour) {
  // The head ends 0.45 - 0.36 = 0.09 radius above the centre and the shoulders begin 0.02 below
  // it, so a gap parts them.
  ImVec2 head(centre.x, centre.y - 0.45f * radius);
  draw.AddCircleFilled(head, 0.36f * radius, colour, 20);
  // Shoulders: the top half of a wide rounded box.
  draw.AddRectFilled(ImVec2(centre.x - 0.7f * radius, centre.y + 0.02f * radius),
                     ImVec2(centre.x + 0.7f * radius, centre.y + radius), colour, 0.5f * radius,
                     ImDrawFlags_RoundCornersTop);
}

}  // namespace fb
