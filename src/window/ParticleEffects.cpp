/*
 * Runs the particles' frame: fits the pool to the quality level, limits the step, then moves the
 * live particles and spawns new ones.
 */
#include "window/ParticleEffects.h"

#include <algorithm>

namespace fb {

ParticleEffects::ParticleEffects(int qualityLevel, std::uint64_t seed)
    : pool_(ParticlePool::capacityFor(qualityLevel)), spawner_(seed) {}

void ParticleEffects::update(const World& world, int qualityLevel, float dt,
                             const CameraShot& shot) {
  const std::size_t capacity = ParticlePool::capacityFor(qualityLevel);
  if (capacity != pool_.capacity()) pool_.reset(capacity);
  const float step = std::clamp(dt, 0.0f, kLongestStep);
  // Moving comes first, so the dead free their places for the new ones, which the pool does not
  // age until the next frame.
  pool_.update(step, shot.eye);
  spawner_.spawn(world, step, shot, pool_);
}

}  // namespace fb
