#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "content/WorldSpec.h"
#include "physics/Collider.h"

namespace fb {

/// The ground's heights as the physics sees them: the hills' grid of heights (the height field
/// the wheels drive on) and, between its points, the same two triangles a cell the physics
/// cuts it into, so whatever is drawn from these heights lies where the bus rolls. Flat (0)
/// off the grid and on a flat ground.
class GroundHeights {
 public:
  explicit GroundHeights(const GroundSpec& ground);

  /// The height at a point (x, z) of the world.
  float at(glm::vec2 p) const;
  /// Which way the ground faces there (up on flat ground), over half a metre each way.
  glm::vec3 normal(glm::vec2 p) const;
  /// The grid (none on a flat ground), centred on `center()`.
  const std::shared_ptr<const HeightGrid>& grid() const { return grid_; }
  glm::vec2 center() const { return center_; }
  /// The world point (x, z) of the grid's first column and row.
  glm::vec2 corner() const;
  /// The grid's size across x and z (0 on a flat ground).
  glm::vec2 extent() const;

 private:
  float height(int column, int row) const;

  std::shared_ptr<const HeightGrid> grid_;
  glm::vec2 center_{0.0f};
};

}  // namespace fb
