#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/Random.h"
#include "engine/Ref.h"
#include "window/CameraRig.h"
#include "window/ParticlePool.h"

namespace fb {

class Emitter;
class World;

/// Makes the particles the scene's emitters ask for, reading the World's list of enabled
/// emitters (`Emitter` is `listed()`): an emitter's burst when it was fired since the last
/// frame (or is seen for the first time), its steady stream for the frame's time. Steady
/// streams, and the weather's first fill, stop while the pool is three quarters full, so the
/// last quarter is kept for bursts.
/// An emitter seen before and destroyed since empties the pool: emitters go with their scene,
/// and the smoke of one must not drift into the next.
class ParticleSpawner {
 public:
  /// Metres ahead of the camera a pick-up burst plays.
  static constexpr float kInFront = 7.0f;

  explicit ParticleSpawner(std::uint64_t seed = 1) : random_(seed) {}

  /// Adds this frame's particles to `pool`.
  void spawn(const World& world, float dt, const CameraShot& shot, ParticlePool& pool);

 private:
  /// Where an emitter's particles are born: a point and axes, and what they are flagged.
  struct Origin {
    glm::vec3 point{0.0f};
    glm::quat axes{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint8_t flags = 0;
  };
  /// What the spawner remembers of an emitter from frame to frame.
  struct Seen {
    Ref<const Emitter> emitter;
    std::uint64_t serial = 0;
    std::uint32_t fired = 0;
    float carry = 0.0f;  // particles of the stream owed, below one
  };

  Seen& seen(const Emitter& e);
  bool forgetDestroyed();
  Origin originOf(const Emitter& e, const CameraShot& shot) const;
  /// Up to `count` particles, while the pool holds fewer than `upTo`.
  void emit(const Emitter& e, const Origin& from, int count, ParticlePool& pool, std::size_t upTo);
  Particle make(const Emitter& e, const Origin& from, int index);
  glm::vec3 inCube();
  glm::vec4 hueTurned(const glm::vec4& color, float turn) const;

  std::vector<Seen> seen_;
  Random random_;
};

}  // namespace fb
