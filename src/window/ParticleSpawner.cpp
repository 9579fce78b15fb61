/*
 * Turns the enabled emitters into particles, once a frame, in one walk of the World's list. For
 * each emitter `spawn` finds its memory in `seen_`, works out where its particles are born, then
 * adds the burst ahead of the stream, so the burst gets the free room first. `emit` stops at the
 * pool's limit and `make` rolls each particle from the one shared generator.
 */
#include "window/ParticleSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "look/Emitter.h"

namespace fb {

namespace {
// An explosion's every third particle is its smoke: dark, slower, bigger, rising, lasting.
constexpr int kSmokeEvery = 3;
constexpr glm::vec4 kBlastSmoke{0.2f, 0.19f, 0.18f, 0.75f};
constexpr glm::vec4 kBlastSmokeEnd{0.35f, 0.34f, 0.33f, 0.0f};
constexpr float kTwoPi = 6.2831853f;

bool addsLight(Emitter::Kind kind) {
  return kind == Emitter::Kind::Explosion || kind == Emitter::Kind::CoinBurst;
}
}  // namespace

void ParticleSpawner::spawn(const World& world, float dt, const CameraShot& shot,
                            ParticlePool& pool) {
  if (forgetDestroyed()) pool.clear();
  const std::size_t streamRoom = pool.capacity() - pool.capacity() / 4;
  world.eachListed<Emitter>([&](const Emitter& e) {
    Seen& s = seen(e);
    const Origin from = originOf(e, shot);
    if (e.aroundCamera) pool.setWrapBox(e.area);
    // The counts are compared only for being different, so two firings between frames still make
    // one burst.
    if (s.fired != e.fired()) {
      s.fired = e.fired();
      emit(e, from, e.burst, pool, e.aroundCamera ? streamRoom : pool.capacity());
    }
    // The fraction is carried over: 50 a second at 1/60 s owes 0.83, so none now, then 1.67 next
    // frame, so one, keeping 0.67. What a full pool turns away is still taken off, so no backlog
    // bursts out later.
    s.carry += std::max(0.0f, e.rate * e.strength) * dt;
    const int owed = static_cast<int>(s.carry);
    s.carry -= static_cast<float>(owed);
    emit(e, from, owed, pool, streamRoom);
  });
}

// First seen, an emitter counts as never fired: it has just been enabled, so it bursts.
ParticleSpawner::Seen& ParticleSpawner::seen(const Emitter& e) {
  // Matched by serial, as a new emitter may be given a destroyed one's address. The reference
  // returned holds only until the next `emplace_back`.
  for (Seen& s : seen_) {
    if (s.serial == e.handleSerial()) return s;
  }
  Seen& s = seen_.emplace_back();
  s.emitter = &e;
  s.serial = e.handleSerial();
  return s;
}

bool ParticleSpawner::forgetDestroyed() {
  auto gone = std::remove_if(seen_.begin(), seen_.end(), [](const Seen& s) { return !s.emitter; });
  const bool any = gone != seen_.end();
  seen_.erase(gone, seen_.end());
  return any;
}

ParticleSpawner::Origin ParticleSpawner::originOf(const Emitter& e, const CameraShot& shot) const {
  Origin from;
  if (e.inFrontOfCamera) {
    const glm::vec3 ahead = shot.target - shot.eye;
    const float length = glm::length(ahead);
    // The eye is not added, the point being relative to the camera. An eye on its target has no
    // direction, so +z stands in.
    from.point = length > 1e-4f ? ahead * (kInFront / length) : glm::vec3(0.0f, 0.0f, kInFront);
    from.flags = Particle::CameraLocal;
  } else if (e.aroundCamera) {
    from.point = shot.eye;
    from.flags = Particle::Wraps;
  } else {
    e.gameObject().transform().pose(from.point, from.axes);
  }
  if (addsLight(e.kind)) from.flags |= Particle::Additive;
  if (e.kind == Emitter::Kind::Rain) from.flags |= Particle::Streak;
  return from;
}

void ParticleSpawner::emit(const Emitter& e, const Origin& from, int count, ParticlePool& pool,
                           std::size_t upTo) {
  for (int i = 0; i < count && pool.size() < upTo; ++i) pool.add(make(e, from, i));
}

Particle ParticleSpawner::make(const Emitter& e, const Origin& from, int index) {
  Particle p;
  p.flags = from.flags;
  // `area` is a half size: 2 on x spreads births from -2 to 2 along the origin's own x axis.
  p.position = from.point + from.axes * (e.area * inCube());
  const float along = glm::length(e.direction);
  glm::vec3 heading = along > 1e-4f ? e.direction / along : glm::vec3(0.0f, 1.0f, 0.0f);
  heading += e.spread * inCube();
  // The spread can cancel the direction, and normalising a zero vector gives NaN.
  if (glm::length(heading) < 1e-4f) heading = glm::vec3(0.0f, 1.0f, 0.0f);
  const float speed = e.speed * (0.75f + 0.5f * random_.value());
  p.velocity = from.axes * glm::normalize(heading) * speed;
  p.life = std::max(0.05f, e.lifetime * (0.8f + 0.4f * random_.value()));
  // One turn for both colours, so a particle fades within its own hue.
  const float turn = e.hueVariety * random_.value();
  p.color = hueTurned(e.color, turn);
  p.endColor = hueTurned(e.endColor, turn);
  p.size = e.size;
  p.endSize = e.endSize;
  p.gravity = e.gravity;
  p.drag = e.drag;
  if (e.kind == Emitter::Kind::Explosion && index % kSmokeEvery == kSmokeEvery - 1) {
    // Added light cannot darken, so dark smoke has to cover what is behind it instead.
    p.flags &= static_cast<std::uint8_t>(~Particle::Additive);
    p.color = kBlastSmoke;
    p.endColor = kBlastSmokeEnd;
    p.velocity *= 0.35f;
    p.life *= 2.5f;
    p.size *= 1.3f;
    p.endSize *= 1.8f;
    p.gravity = -1.2f;
  }
  return p;
}

// A point of the cube from -1 to 1 on each axis.
glm::vec3 ParticleSpawner::inCube() {
  return glm::vec3(random_.value(), random_.value(), random_.value()) * 2.0f - 1.0f;
}

// The colour turned round the grey axis by `turn` of a full turn: its hue, keeping its
// brightness.
glm::vec4 ParticleSpawner::hueTurned(const glm::vec4& color, float turn) const {
  // No turn returns the colour untouched, even above 1, where the clamp below would cut it.
  // Otherwise this is Rodrigues' rotation: a third of a turn takes red (1, 0, 0) to green (0, 1,
  // 0).
  if (turn == 0.0f) return color;
  const glm::vec3 grey = glm::vec3(1.0f) / std::sqrt(3.0f);
  const glm::vec3 c(color);
  const float angle = kTwoPi * turn;
  const glm::vec3 turned = c * std::cos(angle) + glm::cross(grey, c) * std::sin(angle) +
                           grey * glm::dot(grey, c) * (1.0f - std::cos(angle));
  return glm::vec4(glm::clamp(turned, 0.0f, 1.0f), color.a);
}

}  // namespace fb
