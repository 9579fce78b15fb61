#include "look/Emitter.h"

namespace fb {

namespace {
// The kind's values, in the order the fields are declared. The window makes an explosion's
// smoke from these too (a third of its burst, slower, darker, bigger and living longer).
struct Tuning {
  float rate;
  int burst;
  glm::vec4 color;
  glm::vec4 endColor;
  glm::vec3 area;
  glm::vec3 direction;
  float speed;
  float spread;
  float lifetime;
  float size;
  float endSize;
  float gravity;
  float drag;
};

// One kind a row, the values in the order of `Tuning`'s fields: kept as a table to tune by eye.
// clang-format off
Tuning tuningOf(Emitter::Kind kind) {
  using Kind = Emitter::Kind;
  switch (kind) {
    case Kind::Explosion:  // a fireball thrown up and out, slowed hard by the air
      return {0.0f, 180, {1.0f, 0.6f, 0.2f, 1.0f}, {0.7f, 0.12f, 0.02f, 0.0f},
              glm::vec3(0.8f), {0.0f, 1.0f, 0.0f}, 8.0f, 1.2f, 1.1f, 1.0f, 2.8f, 2.0f, 2.5f};
    case Kind::CoinBurst:  // sparks that leap out every way and drop
      return {0.0f, 70, {1.0f, 0.82f, 0.2f, 1.0f}, {1.0f, 0.45f, 0.05f, 0.0f},
              glm::vec3(0.1f), {0.0f, 1.0f, 0.0f}, 4.5f, 1.6f, 0.9f, 0.14f, 0.05f, 5.0f, 1.5f};
    case Kind::Spray:  // jets of water falling on the bus's roof and sides
      return {240.0f, 0, {0.6f, 0.8f, 1.0f, 0.65f}, {0.85f, 0.92f, 1.0f, 0.0f},
              {1.6f, 0.1f, 4.5f}, {0.0f, -1.0f, 0.0f}, 5.0f, 0.35f, 0.7f, 0.15f, 0.45f, 9.8f, 0.5f};
    case Kind::Foam:  // soft white blobs sliding down, swelling as they go
      return {70.0f, 0, {0.97f, 0.98f, 1.0f, 0.9f}, {0.95f, 0.97f, 1.0f, 0.0f},
              {1.5f, 0.3f, 4.5f}, {0.0f, -1.0f, 0.0f}, 0.6f, 0.8f, 2.2f, 0.35f, 0.9f, 0.6f, 1.5f};
    case Kind::Smoke:  // a workshop's grey haze rising slowly and spreading
      return {30.0f, 0, {0.35f, 0.35f, 0.36f, 0.65f}, {0.55f, 0.55f, 0.56f, 0.0f},
              {1.5f, 0.2f, 1.5f}, {0.0f, 1.0f, 0.0f}, 1.2f, 0.4f, 3.5f, 0.8f, 3.0f, -0.3f, 0.6f};
    case Kind::Exhaust:  // puffs blown back from the pipe, thinning out
      return {40.0f, 0, {0.4f, 0.4f, 0.42f, 0.5f}, {0.7f, 0.7f, 0.72f, 0.0f},
              glm::vec3(0.05f), {0.0f, 0.3f, -1.0f}, 1.8f, 0.3f, 1.6f, 0.25f, 1.4f, -0.4f, 1.2f};
    case Kind::Snowfall:  // flakes drifting down through a box from below the camera to above it
      return {350.0f, 1800, {1.0f, 1.0f, 1.0f, 0.9f}, {1.0f, 1.0f, 1.0f, 0.9f},
              {25.0f, 8.0f, 25.0f}, {0.15f, -1.0f, 0.05f}, 1.3f, 0.25f, 8.0f, 0.09f, 0.09f, 0.0f,
              0.0f};
    case Kind::Rain:  // drops falling fast and straight through the same box round the camera
      return {2600.0f, 1800, {0.82f, 0.86f, 0.95f, 0.75f}, {0.82f, 0.86f, 0.95f, 0.75f},
              {10.0f, 5.0f, 10.0f}, {0.04f, -1.0f, 0.02f}, 13.0f, 0.03f, 0.7f, 0.16f, 0.16f,
              0.0f, 0.0f};
  }
  return tuningOf(Kind::Smoke);
}
// clang-format on
}  // namespace

void Emitter::tune(Kind k) {
  const Tuning t = tuningOf(k);
  kind = k;
  rate = t.rate;
  burst = t.burst;
  color = t.color;
  endColor = t.endColor;
  area = t.area;
  direction = t.direction;
  speed = t.speed;
  spread = t.spread;
  lifetime = t.lifetime;
  size = t.size;
  endSize = t.endSize;
  gravity = t.gravity;
  drag = t.drag;
  inFrontOfCamera = k == Kind::CoinBurst;
  aroundCamera = k == Kind::Snowfall || k == Kind::Rain;
}

}  // namespace fb
