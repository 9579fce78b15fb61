#pragma once

#include <glm/glm.hpp>

namespace fb {

/// A critically damped spring that carries a point after a moving target: it closes on the
/// target as fast as it can without ever passing it, and steps exactly (the closed form over
/// each step, the target moving straight at its given velocity meanwhile), so the same path
/// comes out however fast the frames come.
class CameraSpring {
 public:
  /// `rate` is the spring's angular frequency per second: it is within 5% of a still target
  /// after about 4.7 / rate seconds.
  explicit CameraSpring(float rate) : rate_(rate) {}

  /// Puts the point on `target` at rest relative to it (a cut).
  void reset(const glm::vec3& target, const glm::vec3& velocity = glm::vec3(0.0f));
  /// Advances `dt` seconds towards `target`, which moves at `velocity` (0 when unknown: the
  /// point then trails a moving target).
  void follow(const glm::vec3& target, const glm::vec3& velocity, float dt);

  const glm::vec3& position() const { return position_; }
  const glm::vec3& velocity() const { return velocity_; }

 private:
  float rate_;
  glm::vec3 position_{0.0f};
  glm::vec3 velocity_{0.0f};
};

}  // namespace fb
