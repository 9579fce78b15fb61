#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace fb {

/// A clip of a designer's file (a door swinging open): keyframes of nodes' translation,
/// rotation and scale, in the engine's axes. The nodes the code drives need none.
struct ModelAnimation {
  enum class Path { Translation, Rotation, Scale };
  enum class Interpolation { Linear, Step, CubicSpline };

  struct Channel {
    int node = -1;  // into Model::nodes
    Path path = Path::Translation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;  // seconds, never falling
    /// One a time (three for CubicSpline: in-tangent, value, out-tangent): x, y, z for a
    /// translation or a scale, a quaternion's x, y, z, w for a rotation.
    std::vector<glm::vec4> values;
  };

  std::string name;
  std::vector<Channel> channels;
  float duration = 0.0f;  // the last keyframe's time
};

}  // namespace fb
