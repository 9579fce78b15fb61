/*
 * Turns centre lines and rectangles into quads for the mesh writer. Corners pass through one
 * helper that raises them by the lift, so callers give heights on the road itself.
 */
#include "roads/PaintBrush.h"

#include <algorithm>

#include "roads/SampledLane.h"

namespace fb {

namespace {
// The fallback stands in when two points coincide, where there is no direction to scale.
glm::vec2 unit(const glm::vec2& d, const glm::vec2& fallback) {
  float length = glm::length(d);
  return length > 1e-6f ? d / length : fallback;
}

glm::vec3 onGround(const glm::vec3& p, const glm::vec2& offset) {
  return glm::vec3(p.x + offset.x, p.y, p.z + offset.y);
}
}  // namespace

std::uint32_t PaintBrush::corner(Surface s, const glm::vec3& p, const glm::vec2& uv,
                                 const glm::vec4& colour) {
  RoadVertex v;
  v.position = glm::vec3(p.x, p.y + lift_, p.z);
  v.uv = uv;
  v.colour = colour;
  return out_.vertex(s, v);
}

void PaintBrush::line(Surface s, const std::vector<glm::vec3>& centre, float width,
                      const glm::vec4& colour) {
  if (centre.size() < 2) return;
  std::size_t last = centre.size() - 1;
  float along = 0.0f;
  std::uint32_t left = 0;
  std::uint32_t right = 0;
  for (std::size_t i = 0; i <= last; ++i) {
    // The first point has no step behind it, so it borrows the one ahead; the last uses the step
    // behind it for both.
    glm::vec2 in = unit(ground(centre[i == 0 ? 1 : i]) - ground(centre[i == 0 ? 0 : i - 1]),
                        glm::vec2(0.0f, 1.0f));
    glm::vec2 on = i == last ? in : unit(ground(centre[i + 1]) - ground(centre[i]), in);
    glm::vec2 tangent = unit(in + on, in);
    // The mitre keeps the strip's width square to both steps, limited at a sharp bend.
    float mitre = 1.0f / std::max(glm::dot(tangent, in), 0.5f);
    // A straight line gives a mitre of 1. A right-angle bend has a cosine of 0.71 and widens the
    // offset 1.41 times; the floor of 0.5 stops it at twice the half width.
    glm::vec2 side = glm::vec2(tangent.y, -tangent.x) * (0.5f * width * mitre);
    if (i > 0) along += glm::distance(ground(centre[i]), ground(centre[i - 1]));
    std::uint32_t l = corner(s, onGround(centre[i], -side), glm::vec2(0.0f, along), colour);
    std::uint32_t r = corner(s, onGround(centre[i], side), glm::vec2(1.0f, along), colour);
    // Neighbouring quads share the pair of vertices between them, which leaves no gap at a bend.
    if (i > 0) out_.quad(s, left, right, r, l);
    left = l;
    right = r;
  }
}

void PaintBrush::rect(Surface s, const glm::vec3& centre, const glm::vec2& forward, float across,
                      float along, const glm::vec4& colour) {
  // Facing (0, 1), 2 m across and 4 m along, the corners run (-1, -2), (1, -2), (1, 2), (-1, 2)
  // around the centre.
  glm::vec2 f = forward * (0.5f * along);
  glm::vec2 r = glm::vec2(forward.y, -forward.x) * (0.5f * across);
  const glm::vec3 corners[4] = {onGround(centre, -r - f), onGround(centre, r - f),
                                onGround(centre, r + f), onGround(centre, -r + f)};
  quad(s, corners, colour);
}

void PaintBrush::quad(Surface s, const glm::vec3 (&corners)[4], const glm::vec4& colour) {
  // The texture is stretched once over the quad whatever its size, unlike a line, whose second
  // coordinate is in metres.
  static constexpr glm::vec2 kUv[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
  std::uint32_t a = corner(s, corners[0], kUv[0], colour);
  std::uint32_t b = corner(s, corners[1], kUv[1], colour);
  std::uint32_t c = corner(s, corners[2], kUv[2], colour);
  std::uint32_t d = corner(s, corners[3], kUv[3], colour);
  out_.quad(s, a, b, c, d);
}

}  // namespace fb
