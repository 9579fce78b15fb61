#include "roads/BayPainter.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace fb {

namespace {
// Which of the segments a digit lights, bit by bit: a (top), b (top right), c (bottom right),
// d (bottom), e (bottom left), f (top left), g (middle).
constexpr unsigned kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
constexpr float kAspect = 0.55f;  // a digit's width to its height
constexpr float kSpacing = 0.3f;  // the gap between digits, in digit widths
constexpr float kStroke = 0.12f;  // a stroke's thickness, in digit heights
constexpr float kTallest = 2.4f;

glm::vec3 onArea(const GroundRect& area, glm::vec2 local) {
  glm::vec2 p = area.at(local.x, local.y);
  return glm::vec3(p.x, area.position.y, p.y);
}
}  // namespace

BayPainter::BayPainter(const RoadLook& look, MeshWriter& out)
    : look_(look), brush_(out, look.surfaceLift + look.bayLift) {}

void BayPainter::paint(const Bay& bay, Log& log) {
  if (!bay.area.valid()) {
    log.error("roads: a bay needs a finite position and heading and a size above 0: not painted");
    return;
  }
  border(bay.area);
  if (bay.number >= 0) number(bay.area, bay.number);
}

void BayPainter::border(const GroundRect& area) {
  // A frame of four strips inside the rectangle, the long sides full length, the short ones
  // between them, so no two overlap.
  glm::vec2 h = 0.5f * area.size;
  float w = std::min({kBorder, 0.25f * area.size.x, 0.25f * area.size.y});
  glm::vec2 corners[4][2] = {{{-h.x, -h.y}, {-h.x + w, h.y}},
                             {{h.x - w, -h.y}, {h.x, h.y}},
                             {{-h.x + w, -h.y}, {h.x - w, -h.y + w}},
                             {{-h.x + w, h.y - w}, {h.x - w, h.y}}};
  for (const auto& [lo, hi] : corners) stroke(area, lo, hi);
}

void BayPainter::number(const GroundRect& area, int number) {
  std::string digits = std::to_string(number);
  auto count = static_cast<float>(digits.size());
  glm::vec2 inside = area.size - 2.0f * (kBorder + 0.2f);
  float widthPer = kAspect * (count + kSpacing * (count - 1.0f));
  float height = std::min({kTallest, 0.5f * inside.y, 0.8f * inside.x / widthPer});
  if (!(height > 0.05f)) return;
  float width = kAspect * height;
  float first = -0.5f * width * (count - 1.0f) * (1.0f + kSpacing);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    float across = first + static_cast<float>(i) * width * (1.0f + kSpacing);
    digit(area, digits[i] - '0', across, height);
  }
}

void BayPainter::digit(const GroundRect& area, int value, float across, float height) {
  unsigned lit = kSegments[value];
  float w = 0.5f * kAspect * height;
  float h = 0.5f * height;
  float s = kStroke * height;
  // The strokes meet no other: the bars stop short of the uprights, the uprights of the bars.
  struct Segment {
    glm::vec2 from;
    glm::vec2 to;
  };
  const Segment segments[7] = {
      {{-w + s, h - s}, {w - s, h}},           {{w - s, 0.5f * s}, {w, h - s}},
      {{w - s, -h + s}, {w, -0.5f * s}},       {{-w + s, -h}, {w - s, -h + s}},
      {{-w, -h + s}, {-w + s, -0.5f * s}},     {{-w, 0.5f * s}, {-w + s, h - s}},
      {{-w + s, -0.5f * s}, {w - s, 0.5f * s}}};
  for (int k = 0; k < 7; ++k) {
    if ((lit >> k) & 1u) {
      stroke(area, segments[k].from + glm::vec2(across, 0.0f),
             segments[k].to + glm::vec2(across, 0.0f));
    }
  }
}

void BayPainter::stroke(const GroundRect& area, glm::vec2 lo, glm::vec2 hi) {
  const glm::vec3 quad[4] = {onArea(area, lo), onArea(area, {hi.x, lo.y}), onArea(area, hi),
                             onArea(area, {lo.x, hi.y})};
  brush_.quad(Surface::BayPaint, quad, look_.white);
}

}  // namespace fb
