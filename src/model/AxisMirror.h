#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fb {

/// glTF's right-handed axes to the engine's left-handed ones: x is negated, y and z kept. A
/// mirror keeps every point where a viewer sees it, so a face's vertex order, seen on the screen,
/// is kept too: glTF's counter-clockwise front faces stay counter-clockwise under the window's
/// left-handed camera, as its own meshes are wound, and the triangles are not reordered.
struct AxisMirror {
  /// A position, a normal, a translation (a mirror is its own inverse: the same way back).
  static glm::vec3 point(const glm::vec3& p) { return {-p.x, p.y, p.z}; }
  /// The rotation that turns mirrored points as `q` turns the originals: about the mirrored
  /// axis, the other way round.
  static glm::quat rotation(const glm::quat& q) { return {q.w, q.x, -q.y, -q.z}; }
  /// A whole transform, mirrored on both sides.
  static glm::mat4 matrix(const glm::mat4& m);
};

}  // namespace fb
