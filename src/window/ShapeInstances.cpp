/*
 * Turns colliders and looks into scaled, coloured copies of a few meshes, added to the caller's
 * draw list. Solid shapes take the object's position and rotation as one matrix and its scale
 * separately, so the scale goes into each shape's own size and offset. Bursts instead work out
 * their sparks in world space from the time alone, with no state kept between frames.
 */
#include "window/ShapeInstances.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "look/Look.h"
#include "physics/Collider.h"

namespace fb {

namespace {
constexpr int kSparks = 24;
// Seconds one burst takes to spread out, over and over while it is shown.
constexpr double kBurstPeriod = 0.8;
constexpr float kInFront = 7.0f;

glm::mat4 scaled(const glm::mat4& at, const glm::vec3& centre, const glm::vec3& size) {
  return glm::scale(glm::translate(at, centre), size);
}

// The object's world matrix without its scale: shapes apply the scale to their own size.
glm::mat4 placed(const GameObject& o) {
  glm::vec3 position;
  glm::quat rotation;
  o.transform().pose(position, rotation);
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
}
}  // namespace

void ShapeInstances::collider(const GameObject& o, const Collider& c, const glm::vec4& color,
                              DrawList& out) {
  const glm::vec3 scale = o.transform().lossyScale();
  const glm::mat4 at = placed(o);
  // The matrix carries no scale, so the offset must be scaled here or the shape would drift from a
  // scaled object.
  const glm::vec3 centre = c.center * scale;
  switch (c.shape) {
    case ShapeKind::Box:
      out.add(MeshKind::Cube, scaled(at, centre, c.size * scale), color);
      break;
    case ShapeKind::Sphere:
      out.add(MeshKind::Sphere, scaled(at, centre, glm::vec3(2.0f * c.radius) * scale), color);
      break;
    case ShapeKind::Capsule: {
      // Full diameter across but half the height: radius 0.5 and height 2 give a scale of 1 on
      // each axis, which suits a mesh one unit wide and two tall.
      glm::vec3 size(2.0f * c.radius, 0.5f * c.height, 2.0f * c.radius);
      out.add(MeshKind::Capsule, scaled(at, centre, size * scale), color);
      break;
    }
    case ShapeKind::HeightField:
      if (c.heightGrid) heightField(*c.heightGrid, at, centre, scale, color, out);
      break;
    case ShapeKind::Mesh:
      break;
  }
}

// The grid's extent as a slab whose top is its highest point: the game's ground is flat.
void ShapeInstances::heightField(const HeightGrid& grid, const glm::mat4& at,
                                 const glm::vec3& centre, const glm::vec3& scale,
                                 const glm::vec4& color, DrawList& out) {
  // The extent is counted in gaps between samples, so each side needs at least two: 5 columns
  // spaced 2 apart span 8.
  if (grid.heights.empty() || grid.columns < 2 || grid.rows < 2) return;
  auto [low, high] = std::minmax_element(grid.heights.begin(), grid.heights.end());
  constexpr float kSlab = 0.1f;
  glm::vec3 size(static_cast<float>(grid.columns - 1) * grid.spacing, *high - *low + kSlab,
                 static_cast<float>(grid.rows - 1) * grid.spacing);
  // Heights from 0 to 2 give a slab 2.1 thick centred at 0.95, so its top is at 2 and its bottom
  // at -0.1. The extra 0.1 keeps a flat grid from having no thickness.
  glm::vec3 middle = centre + glm::vec3(0.0f, *high - 0.5f * size.y, 0.0f) * scale;
  out.add(MeshKind::Cube, scaled(at, middle, size * scale), color);
}

void ShapeInstances::look(const GameObject& o, const Look& look, const CameraShot& shot,
                          double time, DrawList& out) {
  const glm::vec3 scale = o.transform().lossyScale();
  const glm::vec3 size = look.size * scale;
  const glm::mat4 at = placed(o);
  switch (look.shape) {
    case Look::Shape::Box:
      // Raised by half its height, so the object's origin is at the middle of the base: a box 3
      // high is centred at 1.5.
      out.add(MeshKind::Cube, scaled(at, {0.0f, 0.5f * size.y, 0.0f}, size), look.color);
      break;
    case Look::Shape::Capsule: {
      glm::vec3 capsule(size.x, 0.5f * size.y, size.x);
      out.add(MeshKind::Capsule, scaled(at, {0.0f, 0.5f * size.y, 0.0f}, capsule), look.color);
      break;
    }
    case Look::Shape::Burst: {
      glm::vec3 centre = o.transform().position();
      // Such a burst ignores the object's place and follows the camera; the eye and target must
      // differ for there to be a direction.
      if (look.inFrontOfCamera)
        centre = shot.eye + kInFront * glm::normalize(shot.target - shot.eye);
      burst(centre, look, time, out);
      break;
    }
    case Look::Shape::Colliders:
      break;
  }
}

// Sparks fly out along fixed directions (a golden-angle spiral), fading out as they go.
void ShapeInstances::burst(const glm::vec3& centre, const Look& look, double time, DrawList& out) {
  // Runs from 0 up to 1 and starts over: at time 2.0 the remainder is 0.4, so the phase is 0.5.
  // The remainder is taken in double, before narrowing, to keep a long-running clock precise.
  const float phase = static_cast<float>(std::fmod(time, kBurstPeriod) / kBurstPeriod);
  const float spark = 0.06f * look.size.x + 0.05f;
  for (int i = 0; i < kSparks; ++i) {
    // The half step keeps sparks off the poles: y goes from about 0.958 down to -0.958 in even
    // steps, and the ring's radius makes each direction unit length.
    float k = (static_cast<float>(i) + 0.5f) / kSparks;
    float y = 1.0f - 2.0f * k;
    float ring = std::sqrt(1.0f - y * y);
    float angle = 2.39996f * static_cast<float>(i);
    glm::vec3 dir(ring * std::cos(angle), y, ring * std::sin(angle));
    glm::vec3 p = centre + dir * (0.5f * look.size.x * phase);
    // Every third spark takes the next hue, so a confetti burst is many-coloured.
    glm::vec4 color = look.color;
    // The channels move round one place, so pure red becomes pure blue; a grey stays as it is.
    if (i % 3 == 1) color = glm::vec4(color.g, color.b, color.r, color.a);
    // Opacity falls towards 30% of the look's own, not to zero, before the burst restarts.
    color.a *= 1.0f - 0.7f * phase;
    out.add(MeshKind::Cube, glm::scale(glm::translate(glm::mat4(1.0f), p), glm::vec3(spark)),
            color);
  }
}

}  // namespace fb
