#include "window/SceneGather.h"

#include "engine/World.h"
#include "look/Atmosphere.h"
#include "look/Look.h"
#include "physics/Collider.h"
#include "window/ShapeInstances.h"

namespace fb {

namespace {
// The look that says how `o` is drawn: its first, while enabled. Found by its class rather than
// by a cast (`getComponent`): it is asked for every look and collider of the scene every frame.
const Look* lookOf(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (&c->classInfo() != &Look::info()) continue;
    const auto* look = static_cast<const Look*>(c.get());
    return look->enabled() ? look : nullptr;
  }
  return nullptr;
}
}  // namespace

void SceneGather::gather(const World& world, const CameraShot& shot, double time, DrawList& out) {
  out.clear();
  world.eachListed<Atmosphere>([&out](const Atmosphere& air) {
    out.sky = air.sky;
    out.fogDensity = air.fogDensity;
  });
  world.eachListed<Look>([&](const Look& look) {
    const GameObject& o = look.gameObject();
    if (look.shape == Look::Shape::Colliders || lookOf(o) != &look) return;
    ShapeInstances::look(o, look, shot, time, out);
  });
  world.eachListed<Collider>([&out](const Collider& c) {
    const GameObject& o = c.gameObject();
    const Look* look = lookOf(o);
    if (look && look->shape != Look::Shape::Colliders) return;
    glm::vec4 color = look ? look->color : (c.isTrigger ? kVolume : kSolid);
    ShapeInstances::collider(o, c, color, out);
  });
}

}  // namespace fb
