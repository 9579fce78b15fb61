#pragma once

#include <cstdint>

#include "window/CameraRig.h"
#include "window/ParticlePool.h"
#include "window/ParticleSpawner.h"

namespace fb {

class World;

/// The window's particles: a pool sized for the quality level and the emitters' new particles,
/// advanced once a frame by the game's time (so they stand still while the game is paused).
class ParticleEffects {
 public:
  /// The longest step a frame takes: a long stall does not throw a burst across the screen.
  static constexpr float kLongestStep = 0.1f;

  explicit ParticleEffects(int qualityLevel = 2, std::uint64_t seed = 1);

  /// One frame of `dt` seconds of game time at the engine's quality level: a new level makes
  /// the pool again for its capacity (empty), else the live particles age and move and the
  /// emitters add theirs.
  void update(const World& world, int qualityLevel, float dt, const CameraShot& shot);
  const ParticlePool& pool() const { return pool_; }

 private:
  ParticlePool pool_;
  ParticleSpawner spawner_;
};

}  // namespace fb
