#include "window/SceneGather.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/World.h"
#include "look/Atmosphere.h"
#include "look/LampLight.h"
#include "look/Look.h"
#include "look/MeshLook.h"
#include "look/ModelPose.h"
#include "look/SignText.h"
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

const ModelPose* poseOf(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (&c->classInfo() == &ModelPose::info()) {
      const auto* pose = static_cast<const ModelPose*>(c.get());
      return pose->enabled() ? pose : nullptr;
    }
  }
  return nullptr;
}

// Where a look's model stands: the object's place and turn, the look's offset in the object's
// axes, scaled by the object's scale and the look's size.
glm::mat4 modelPlace(const GameObject& o, const Look& look) {
  glm::vec3 position;
  glm::quat rotation;
  o.transform().pose(position, rotation);
  const glm::vec3 scale = o.transform().lossyScale();
  glm::mat4 at = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
  return glm::scale(glm::translate(at, look.offset * scale), look.size * scale);
}
}  // namespace

void SceneGather::gather(const World& world, const CameraShot& shot, double time, DrawList& out) {
  out.clear();
  world.eachListed<Atmosphere>([&out](const Atmosphere& air) {
    out.sky = air.sky;
    out.fogDensity = air.fogDensity;
    out.toSun = air.toSun;
    out.sunLight = air.sunLight;
    out.groundLight = air.groundLight;
    out.night = air.night;
  });
  if (out.night > 0.0f) lamps(world, out);
  world.eachListed<Look>([&](const Look& look) {
    const GameObject& o = look.gameObject();
    if (lookOf(o) != &look) return;
    if (!look.model.empty()) {
      out.models.push_back(ModelDraw{&look, poseOf(o), modelPlace(o, look), out.own(o)});
      return;
    }
    if (look.shape == Look::Shape::Colliders) return;
    // Sparks fly in front of the camera, over what one would pick.
    if (look.shape == Look::Shape::Burst) {
      out.ownNone();
    } else {
      out.own(o);
    }
    ShapeInstances::look(o, look, shot, time, out);
  });
  world.eachListed<Collider>([&out](const Collider& c) {
    const GameObject& o = c.gameObject();
    const Look* look = lookOf(o);
    if (!look || look->shape != Look::Shape::Colliders || !look->model.empty()) return;
    out.own(o);
    ShapeInstances::collider(o, c, look->color, out);
  });
  world.eachListed<MeshLook>([&out](const MeshLook& mesh) {
    if (!mesh.mesh) return;
    const GameObject& o = mesh.gameObject();
    out.meshes.push_back(MeshDraw{&mesh, o.transform().localToWorld(), out.own(o)});
  });
  world.eachListed<SignText>([&out](const SignText& sign) {
    const glm::mat4 at = sign.gameObject().transform().localToWorld();
    out.signs.push_back(SignDraw{&sign, glm::translate(at, sign.offset)});
  });
}

void SceneGather::lamps(const World& world, DrawList& out) {
  world.eachListed<LampLight>([&out](const LampLight& lamp) {
    const glm::mat4 at = lamp.gameObject().transform().localToWorld();
    const glm::vec3 forward = glm::vec3(at[2]);
    const float length = glm::length(forward);
    out.lamps.push_back(LampDraw{glm::vec3(at * glm::vec4(lamp.offset, 1.0f)),
                                 length > 1e-6f ? forward / length : glm::vec3(0, 0, 1),
                                 lamp.color * out.night, lamp.reach, lamp.beam});
  });
}

void SceneGather::colliders(const World& world, DrawList& out) {
  out.clear();
  world.eachListed<Collider>([&out](const Collider& c) {
    const GameObject& o = c.gameObject();
    out.own(o);
    ShapeInstances::collider(o, c, c.isTrigger ? kVolume : kSolid, out);
  });
}

}  // namespace fb
