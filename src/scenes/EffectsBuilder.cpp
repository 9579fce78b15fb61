#include "scenes/EffectsBuilder.h"

#include "scenes/ExhaustSmoke.h"
#include "vehicle/VehicleController.h"

namespace fb {

namespace {
using Kind = Emitter::Kind;

// The tuned explosion is this wide; wider ones are scaled up from it.
constexpr float kExplosionAcross = 8.0f;
// The wash's portal: its uprights' inner faces either side of the middle and its top bar's
// underside, from the ground.
constexpr float kPortalHalfWidth = 2.5f;
constexpr float kPortalTop = 4.1f;
constexpr float kSprayHeight = 1.5f;
// Where the mechanics weld, either side of the bus's middle.
constexpr float kWeldSide = 1.5f;

Emitter& tuned(GameObject& o, Kind kind) {
  Emitter& e = o.addComponent<Emitter>();
  e.tune(kind);
  return e;
}

Emitter& jet(SceneKit& kit, GameObject& o, const std::string& name, const glm::vec3& at,
             const glm::vec3& area, const glm::vec3& direction) {
  Emitter& e = tuned(kit.local(o.name() + name, o, at), Kind::Spray);
  e.area = area;
  e.direction = direction;
  e.rate = 120.0f;
  return e;
}
}  // namespace

void EffectsBuilder::explosion(GameObject& o, float across) {
  Emitter& e = tuned(o, Kind::Explosion);
  const float k = across / kExplosionAcross;
  e.area *= k;
  e.speed *= k;
  e.size *= k;
  e.endSize *= k;
}

void EffectsBuilder::pickUp(GameObject& o, const glm::vec4& color) {
  Emitter& e = tuned(o, Kind::CoinBurst);
  e.color = color;
  e.endColor = glm::vec4(glm::vec3(color) * 0.8f, 0.0f);
}

void EffectsBuilder::confetti(GameObject& o) {
  Emitter* e = o.getComponent<Emitter>();
  if (!e) e = &tuned(o, Kind::CoinBurst);
  e->hueVariety = 1.0f;
  e->burst *= 2;
  e->size *= 1.4f;
  e->gravity *= 0.5f;
  e->lifetime *= 1.5f;
}

// The jets aim in across the bus from the uprights and down on its roof from the bar.
void EffectsBuilder::washSpray(SceneKit& kit, GameObject& o) {
  const glm::vec3 upright{0.05f, 1.3f, 0.5f};
  jet(kit, o, "Left", {-kPortalHalfWidth, 0.0f, 0.0f}, upright, {1.0f, 0.1f, 0.0f}).speed = 6.0f;
  jet(kit, o, "Right", {kPortalHalfWidth, 0.0f, 0.0f}, upright, {-1.0f, 0.1f, 0.0f}).speed = 6.0f;
  jet(kit, o, "Top", {0.0f, kPortalTop - kSprayHeight, 0.0f}, {2.2f, 0.05f, 0.5f},
      {0.0f, -1.0f, 0.0f});
}

void EffectsBuilder::washFoam(SceneKit& /*kit*/, GameObject& o) {
  tuned(o, Kind::Foam).area = {1.8f, 0.4f, 1.2f};
}

void EffectsBuilder::repairSparks(SceneKit& kit, GameObject& o) {
  for (float side : {-1.0f, 1.0f}) {
    GameObject& at =
        kit.local(o.name() + (side < 0.0f ? "Left" : "Right"), o, {side * kWeldSide, 0.0f, 0.0f});
    Emitter& e = tuned(at, Kind::CoinBurst);
    e.inFrontOfCamera = false;
    e.burst = 0;
    e.rate = 90.0f;
    e.direction = {side, 0.6f, 0.0f};
    e.speed = 3.0f;
    e.lifetime = 0.5f;
    e.size = 0.1f;
    e.endSize = 0.03f;
    e.gravity = 9.8f;
  }
}

void EffectsBuilder::repairSmoke(SceneKit& /*kit*/, GameObject& o) {
  tuned(o, Kind::Smoke).area = {1.8f, 0.3f, 3.0f};
}

void EffectsBuilder::exhaust(SceneKit& kit, GameObject& bus, const glm::vec3& size) {
  const glm::vec3 pipe{-0.3f * size.x, 0.5f, -0.5f * size.z - 0.1f};
  Emitter& e = tuned(kit.local("Exhaust", bus, pipe), Kind::Exhaust);
  ExhaustSmoke& smoke = e.gameObject().addComponent<ExhaustSmoke>();
  smoke.exhaust = &e;
  smoke.engine = bus.getComponent<VehicleController>();
}

void EffectsBuilder::weather(SceneKit& kit, WorldStyle style) {
  if (style == WorldStyle::Snow) tuned(kit.object("Snowfall"), Kind::Snowfall);
}

}  // namespace fb
