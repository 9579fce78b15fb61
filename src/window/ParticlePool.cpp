#include "window/ParticlePool.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
// Shares of a life a particle takes to fade in and, at the end, out, on top of its colours'
// alphas: none pops in or out.
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.1f;
// A particle added with no life is drawn as at its end, not as a division by zero.
constexpr float kShortestLife = 1e-3f;

// `offset` brought into [-half, half) by whole box sizes: after a jump of the camera too.
float wrapped(float offset, float half) {
  if (half <= 0.0f || std::abs(offset) < half) return offset;
  const float span = 2.0f * half;
  return offset - span * std::floor((offset + half) / span);
}
}  // namespace

std::size_t ParticlePool::capacityFor(int qualityLevel) {
  const int last = static_cast<int>(std::size(kCapacities)) - 1;
  return kCapacities[static_cast<std::size_t>(std::clamp(qualityLevel, 0, last))];
}

ParticlePool::ParticlePool(std::size_t capacity) : particles_(capacity) {}

void ParticlePool::reset(std::size_t capacity) {
  live_ = 0;
  if (capacity == particles_.size()) return;
  particles_ = std::vector<Particle>(capacity);
}

bool ParticlePool::add(const Particle& p) {
  if (live_ == particles_.size()) return false;
  particles_[live_++] = p;
  return true;
}

// Walks a local count and array: written through a particle, the members could otherwise be
// read again for every one.
void ParticlePool::update(float dt, const glm::vec3& eye) {
  Particle* all = particles_.data();
  std::size_t live = live_;
  std::size_t i = 0;
  while (i < live) {
    Particle& p = all[i];
    p.age += dt;
    if (p.age >= p.life) {
      p = all[--live];
      continue;
    }
    p.velocity.y -= p.gravity * dt;
    p.velocity *= std::max(0.0f, 1.0f - p.drag * dt);
    p.position += p.velocity * dt;
    if (p.flags & Particle::Wraps) wrap(p, eye);
    ++i;
  }
  live_ = live;
}

void ParticlePool::wrap(Particle& p, const glm::vec3& eye) const {
  const glm::vec3 offset = p.position - eye;
  p.position = eye + glm::vec3(wrapped(offset.x, wrapBox_.x), wrapped(offset.y, wrapBox_.y),
                               wrapped(offset.z, wrapBox_.z));
}

void ParticlePool::fill(const glm::vec3& eye, ParticleInstance* out) const {
  for (std::size_t i = 0; i < live_; ++i) {
    const Particle& p = particles_[i];
    const float t = std::clamp(p.age / std::max(p.life, kShortestLife), 0.0f, 1.0f);
    const glm::vec4 c = glm::mix(p.color, p.endColor, t);
    const float alpha = c.a * std::min(1.0f, t / kFadeIn) * std::min(1.0f, (1.0f - t) / kFadeOut);
    const glm::vec3 at = (p.flags & Particle::CameraLocal) ? p.position + eye : p.position;
    const float size = glm::mix(p.size, p.endSize, t);
    out[i].centreSize = glm::vec4(at, (p.flags & Particle::Streak) ? -size : size);
    out[i].color = glm::vec4(glm::vec3(c) * alpha, (p.flags & Particle::Additive) ? 0.0f : alpha);
  }
}

}  // namespace fb
