/*
 * Works out the ground's height at a point: the hills' bumps are summed, then scaled down near
 * each corridor so that roads stay at height 0. Distances are taken in the (x, z) plane, and the
 * lookup of style names stands apart.
 */
#include "content/WorldSpec.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fb {

namespace {
float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  float len2 = glm::dot(ab, ab);
  // When both ends coincide the length is zero, so t = 0 measures to `a` instead of dividing by
  // zero.
  float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + t * ab));
}

// 0 on a corridor, rising smoothly to 1 past its blend.
float openness(const CorridorSpec& c, glm::vec2 at) {
  float d = std::numeric_limits<float>::max();
  for (std::size_t i = 1; i < c.points.size(); ++i) {
    d = std::min(d, distanceToSegment(at, c.points[i - 1], c.points[i]));
  }
  if (d <= c.halfWidth) return 0.0f;
  if (c.blend <= 0.0f || d >= c.halfWidth + c.blend) return 1.0f;
  float t = (d - c.halfWidth) / c.blend;
  // Smoothstep: with halfWidth 8 and blend 10, a point 13 m out has t = 0.5 and keeps half its
  // height.
  return t * t * (3.0f - 2.0f * t);
}
}  // namespace

float GroundSpec::heightAt(glm::vec2 at) const {
  if (!hills) return 0.0f;
  glm::vec2 offset = glm::abs(at - center);
  if (offset.x > 0.5f * size.x || offset.y > 0.5f * size.y) return 0.0f;
  float h = 0.0f;
  for (const HillSpec& hill : hillList) {
    float d = glm::length(at - hill.center);
    if (d < hill.radius) h += hill.height * 0.5f * (1.0f + std::cos(3.14159265f * d / hill.radius));
  }
  if (h == 0.0f) return 0.0f;
  // The factors multiply, so a single corridor at 0 flattens the point.
  for (const CorridorSpec& c : corridors) h *= openness(c, at);
  return h;
}

const char* worldStyleName(WorldStyle style) {
  switch (style) {
    case WorldStyle::City:
      return "City";
    case WorldStyle::OffRoad:
      return "OffRoad";
    case WorldStyle::Snow:
      return "Snow";
    case WorldStyle::Parking:
      return "Parking";
  }
  return "City";
}

}  // namespace fb
