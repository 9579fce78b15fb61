#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace fb {

/// One particle as the pool keeps it: where it is and goes, how it looks at birth and at the
/// end of its life, and how the air and the ground's pull move it.
struct Particle {
  enum Flags : std::uint8_t {
    /// Adds its light to what is behind it (fire, sparks) rather than covering it.
    Additive = 1,
    /// `position` is relative to the camera's eye: the particle travels with the camera.
    CameraLocal = 2,
    /// Kept inside the pool's wrap box round the camera (falling snow).
    Wraps = 4,
    /// Drawn as a streak up and down the view, thin and long (falling rain).
    Streak = 8,
  };
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec4 color{1.0f};
  glm::vec4 endColor{1.0f};
  float age = 0.0f;
  float life = 1.0f;
  float size = 0.1f;
  float endSize = 0.1f;
  /// Metres a second squared down; below 0 it rises.
  float gravity = 0.0f;
  /// Share of its speed lost a second.
  float drag = 0.0f;
  std::uint8_t flags = 0;
};

/// What the renderer draws of one particle: its centre and size across (below 0 for a streak),
/// and its colour premultiplied by its alpha, alpha 0 for one that adds light (so one blend draws
/// both kinds).
struct ParticleInstance {
  glm::vec4 centreSize{0.0f};
  glm::vec4 color{0.0f};
};

/// Every live particle of the window, in one array made once for a capacity and never grown:
/// the particles live in its first `size()` places, a dead one's place taken by the last one.
/// Full, it drops the particles it is asked to add (the live ones keep their lives: a burst's
/// sparks do not vanish halfway for a newer one's).
class ParticlePool {
 public:
  /// Capacity at the quality levels 0, 1 and 2 (the engine's `Device`); above 2 is 2's, below
  /// 0 is 0's.
  static constexpr std::size_t kCapacities[] = {1500, 4000, 8000};
  static std::size_t capacityFor(int qualityLevel);

  explicit ParticlePool(std::size_t capacity);

  /// Empties the pool and, when `capacity` differs, makes its storage again for it.
  void reset(std::size_t capacity);
  void clear() { live_ = 0; }
  /// False, adding nothing, when the pool is full.
  bool add(const Particle& p);

  /// Ages, moves and retires every particle by `dt` seconds; wrapping ones are put back into
  /// the box of half-size `wrapBox` round `eye`.
  void update(float dt, const glm::vec3& eye);
  void setWrapBox(const glm::vec3& halfSize) { wrapBox_ = halfSize; }

  /// Writes an instance a live particle into `out`, which has room for `size()`.
  void fill(const glm::vec3& eye, ParticleInstance* out) const;

  std::size_t size() const { return live_; }
  std::size_t capacity() const { return particles_.size(); }
  const Particle* data() const { return particles_.data(); }

 private:
  void wrap(Particle& p, const glm::vec3& eye) const;

  std::vector<Particle> particles_;
  std::size_t live_ = 0;
  glm::vec3 wrapBox_{25.0f, 8.0f, 25.0f};
};

}  // namespace fb
