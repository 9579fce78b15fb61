#include "window/CameraRig.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/World.h"
#include "look/CameraView.h"

namespace fb {

namespace {
// How fast the chase camera closes on where it wants to be, per second.
constexpr float kChaseRate = 6.0f;
constexpr float kNear = 0.3f;
constexpr float kFar = 1500.0f;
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
    if (!view || !view->isActiveAndEnabled()) return;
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
  const Transform& at = view.transform();
  CameraShot shot;
  shot.fieldOfView = view.fieldOfView;
  shot.eye = at.position();
  shot.target = shot.eye + at.forward();
  GameObject* followedObject = followed(view);
  if (view.mode == CameraView::Mode::Fixed || !followedObject) return shot;
  const Transform& subject = followedObject->transform();
  shot.target = subject.position() + glm::vec3(0.0f, view.lookHeight, 0.0f);
  if (view.mode == CameraView::Mode::Chase) {
    shot.eye = subject.position() + subject.rotation() * view.offset;
  }
  return shot;
}

CameraShot CameraRig::aim(const World& world, double dt) {
  CameraView* view = pick(world);
  if (!view) {
    current_ = Ref<CameraView>();
    shot_ = CameraShot{};
    return shot_;
  }
  CameraShot want = wanted(*view);
  bool cut = current_.get() != view || view->mode != CameraView::Mode::Chase;
  current_ = Ref<CameraView>(view);
  if (cut) {
    shot_ = want;
    return shot_;
  }
  float t = 1.0f - std::exp(-kChaseRate * static_cast<float>(dt));
  shot_.eye = glm::mix(shot_.eye, want.eye, t);
  shot_.target = want.target;
  shot_.fieldOfView = want.fieldOfView;
  return shot_;
}

}  // namespace fb
