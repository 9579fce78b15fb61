#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "roads/MeshWriter.h"

namespace fb {

/// Paints flat strips and rectangles `lift` metres above the points it is given, facing up:
/// the markings, lines and bays on the road.
class PaintBrush {
 public:
  PaintBrush(MeshWriter& out, float lift) : out_(out), lift_(lift) {}

  /// A strip `width` wide centred on the line, mitred at its bends; `uv` runs across (0 to 1)
  /// and along (metres).
  void line(Surface s, const std::vector<glm::vec3>& centre, float width, const glm::vec4& colour);
  /// A rectangle centred on `centre`, `along` metres long in the direction `forward` (a unit
  /// vector on the ground) and `across` metres wide.
  void rect(Surface s, const glm::vec3& centre, const glm::vec2& forward, float across, float along,
            const glm::vec4& colour);
  /// A flat quad through four corners, counter-clockwise seen from above.
  void quad(Surface s, const glm::vec3 (&corners)[4], const glm::vec4& colour);

 private:
  std::uint32_t corner(Surface s, const glm::vec3& p, const glm::vec2& uv, const glm::vec4& colour);

  MeshWriter& out_;
  float lift_;
};

}  // namespace fb
