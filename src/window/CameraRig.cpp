#include "window/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/World.h"
#include "look/CameraView.h"
#include "physics/RigidBody.h"

namespace fb {

namespace {
constexpr float kNear = 0.3f;
constexpr float kFar = 1500.0f;
// How fast the swing follows the vehicle's turning, per second.
constexpr float kSwingRate = 2.5f;
// Farther than any vehicle goes in a frame: it was put somewhere else, and the camera cuts.
constexpr float kJump = 30.0f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
// How much higher a glide goes in its middle than on a straight way between its ends, in
// radians seen from what it looks at; and the steepest it looks down.
constexpr float kGlideRise = 0.35f;
constexpr float kSteepest = 1.3f;

// The heading alone: the chase camera leaves the body's pitching and rolling to the body.
float heading(const glm::quat& rotation) {
  glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  return std::atan2(forward.x, forward.z);
}

CameraShot along(const Transform& at, float fieldOfView) {
  CameraShot shot;
  shot.fieldOfView = fieldOfView;
  shot.eye = at.position();
  shot.target = shot.eye + at.forward();
  return shot;
}
}  // namespace

// The world is left-handed, as the game's rules see it (+x is the right of whatever faces +z):
// glm's right-handed look-at would show it mirrored, a turn to the left going right on screen.
glm::mat4 CameraShot::view() const {
  glm::vec3 forward = target - eye;
  // Looking straight down needs another up than the sky.
  glm::vec3 up =
      std::abs(glm::normalize(forward).y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  return glm::lookAtLH(eye, target, up);
}

glm::mat4 CameraShot::projection(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, kNear, kFar);
}

CameraView* CameraRig::pick(const World& world) {
  CameraView* best = nullptr;
  world.visit([&best](GameObject& o) {
    CameraView* view = o.getComponent<CameraView>();
    if (!view || !view->isActiveAndEnabled() || view->mode == CameraView::Mode::Seat) return;
    if (!best || view->priority > best->priority) best = view;
  });
  return best;
}

GameObject* CameraRig::followed(const CameraView& view) {
  GameObject* target = view.target.get();
  if (!target) return nullptr;
  for (GameObject* child : target->children()) {
    if (child->activeSelf()) return child;
  }
  return target;
}

CameraShot CameraRig::wanted(const CameraView& view) {
  CameraShot shot = along(view.transform(), view.fieldOfView);
  GameObject* followedObject = followed(view);
  if (view.mode == CameraView::Mode::Fixed || !followedObject) return shot;
  shot.target = followedObject->transform().position() + glm::vec3(0.0f, view.lookHeight, 0.0f);
  return shot;
}

CameraShot CameraRig::aim(const World& world, double dt, PhysicsWorld* physics) {
  CameraView* view = pick(world);
  if (!view) {
    current_.reset();
    aimed_ = false;
    shot_ = CameraShot{};
    return shot_;
  }
  float step = static_cast<float>(dt);
  bool switched = !aimed_ || current_.get() != view;
  if (!switched && step <= 0.0f) return shot_;
  if (switched) {
    from_ = shot_;
    glideTime_ = 0.0f;
    glideLength_ = aimed_ ? view->glideSeconds : 0.0f;
  }
  current_ = view;
  aimed_ = true;
  GameObject* vehicle = followed(*view);
  if (view->mode != CameraView::Mode::Chase || !vehicle) {
    CameraShot want = wanted(*view);
    if (view->keepClear && vehicle && physics)
      want = keptClear(want, *vehicle, *physics, step, switched);
    shot_ = glide(want, switched ? 0.0f : step);
    return shot_;
  }
  const CameraView* seat = style_ == ChaseStyle::Driver ? seatIn(*vehicle) : nullptr;
  CameraShot want = seat ? along(seat->transform(), seat->fieldOfView)
                         : chase(*view, *vehicle, step, switched || seatShown_, physics);
  seatShown_ = seat != nullptr;
  shot_ = glide(want, switched ? 0.0f : step);
  return shot_;
}

// Behind the vehicle's heading turned by the swing, the turning the vehicle does now carried on
// for `swingSeconds`: the camera swings out of the turn and, looking at the bus, shows the road
// it turns onto before the bus is on it.
CameraShot CameraRig::chase(const CameraView& view, GameObject& vehicle, float dt, bool cut,
                            PhysicsWorld* physics) {
  const Transform& at = vehicle.transform();
  glm::vec3 place = at.position();
  const RigidBody* body = vehicle.getComponent<RigidBody>();
  glm::vec3 velocity = body ? body->velocity : glm::vec3(0.0f);
  float limit = glm::radians(view.maxSwing);
  float turn = body ? std::clamp(body->angularVelocity.y * view.swingSeconds, -limit, limit) : 0.0f;
  swing_ = cut ? turn : swing_ + (turn - swing_) * (1.0f - std::exp(-kSwingRate * dt));
  glm::quat facing = glm::angleAxis(heading(at.rotation()) + swing_, kUp);
  glm::vec3 pivot = place + kUp * view.lookHeight;
  glm::vec3 eye = place + facing * view.offset;
  cut = cut || glm::distance(eye, eye_.position()) > kJump;
  if (cut) {
    eye_.reset(eye, velocity);
    look_.reset(pivot, velocity);
  } else {
    eye_.follow(eye, velocity, dt);
    look_.follow(pivot, velocity, dt);
  }
  CameraShot shot;
  shot.fieldOfView = view.fieldOfView;
  shot.target = look_.position();
  shot.eye = eye_.position();
  if (physics) shot.eye = clearance_.clear(*physics, &vehicle, pivot, shot.eye, dt, cut);
  return shot;
}

// Seen from what it looks at, past the body that carries that: a door camera on a bus.
CameraShot CameraRig::keptClear(CameraShot shot, const GameObject& subject, PhysicsWorld& physics,
                                float dt, bool cut) {
  const RigidBody* body = subject.getComponentInParent<RigidBody>();
  const GameObject* carrier = body ? &body->gameObject() : &subject;
  shot.eye = clearance_.clear(physics, carrier, shot.target, shot.eye, dt, cut);
  return shot;
}

// Looked for once a vehicle: a bus's children do not change while it is driven.
const CameraView* CameraRig::seatIn(GameObject& vehicle) {
  if (seated_.get() != &vehicle) {
    seated_ = &vehicle;
    seat_.reset();
    for (GameObject* child : vehicle.children()) {
      CameraView* view = child->getComponent<CameraView>();
      if (view && view->mode == CameraView::Mode::Seat) seat_ = view;
    }
  }
  CameraView* seat = seat_.get();
  return seat && seat->isActiveAndEnabled() ? seat : nullptr;
}

// Eased in and out, from where the camera was when the view took charge, round what the new
// view looks at: from behind a bus to before it, the camera swings round it rather than
// through it.
CameraShot CameraRig::glide(const CameraShot& want, float dt) {
  glideTime_ += dt;
  if (glideTime_ >= glideLength_) return want;
  float s = glm::smoothstep(0.0f, 1.0f, glideTime_ / glideLength_);
  CameraShot shot;
  shot.eye = want.target + orbit(from_.eye - want.target, want.eye - want.target, s);
  shot.target = glm::mix(from_.target, want.target, s);
  shot.fieldOfView = glm::mix(from_.fieldOfView, want.fieldOfView, s);
  return shot;
}

// Round the vertical from `from` to `to` the shorter way, rising on the way (a crane's swing)
// and never looking straight down, where the picture would turn over; the length going over
// evenly.
glm::vec3 CameraRig::orbit(const glm::vec3& from, const glm::vec3& to, float s) {
  float near = glm::length(from);
  float far = glm::length(to);
  if (near < 1e-3f || far < 1e-3f) return glm::mix(from, to, s);
  float yawFrom = std::atan2(from.x, from.z);
  float turn = std::remainder(std::atan2(to.x, to.z) - yawFrom, 2.0f * glm::pi<float>());
  float yaw = yawFrom + turn * s;
  float pitch = glm::mix(std::asin(from.y / near), std::asin(to.y / far), s) +
                kGlideRise * std::sin(glm::pi<float>() * s);
  pitch = std::min(pitch, kSteepest);
  glm::vec3 way(std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw));
  return way * glm::mix(near, far, s);
}

}  // namespace fb
