/*
 * Moves one camera object each frame so that a replay's bus is seen from an orbit or from
 * trackside posts. The bus is found through the game's own chase view, which also gives the target
 * to look at. Choosing a kind only changes state; the next update switches the view on or off and
 * places it.
 */
#include "app/ReplayCameras.h"

#include <cmath>

#include "engine/World.h"
#include "look/CameraView.h"
#include "window/CameraRig.h"

namespace fb {

namespace {
// Looked at a little above the bus's floor: its middle, not its wheels.
constexpr float kLookHeight = 1.8f;
// Radians round from straight behind the bus the orbit starts at: its side shows at once.
constexpr float kOrbitStart = 0.9f;
}  // namespace

ReplayCameras::ReplayCameras(World& world) : world_(world) {
  GameObject& camera = world.create("ReplayCamera");
  camera.keepAlive();
  CameraView& view = camera.addComponent<CameraView>();
  view.mode = CameraView::Mode::LookAt;
  view.priority = kPriority;
  view.lookHeight = kLookHeight;
  view.keepClear = true;
  view.setEnabled(false);
  camera_ = &camera;
  view_ = &view;
}

void ReplayCameras::next() {
  kind_ = kind_ == Kind::Chase ? Kind::Orbit : kind_ == Kind::Orbit ? Kind::Trackside : Kind::Chase;
  // The orbit is placed afresh when next shown, so it starts from the way the bus then heads, and
  // turns made before that are overwritten.
  orbitPlaced_ = false;
}

const char* ReplayCameras::name() const {
  switch (kind_) {
    case Kind::Orbit:
      return "Orbit";
    case Kind::Trackside:
      return "Trackside";
    default:
      return "Chase";
  }
}

CameraView* ReplayCameras::chase() {
  CameraView* found = chase_.get();
  if (found && found->gameObject().activeInHierarchy()) return found;
  found = nullptr;
  world_.visit([&found](GameObject& o) {
    // Only a view in Chase mode matches, so the viewer's own LookAt one is never taken for the
    // game's.
    CameraView* view = found ? nullptr : o.getComponent<CameraView>();
    if (view && view->mode == CameraView::Mode::Chase && o.activeInHierarchy()) found = view;
  });
  chase_ = found;
  return found;
}

void ReplayCameras::update(double wallSeconds) {
  CameraView* view = view_.get();
  CameraView* followedBy = chase();
  GameObject* bus = followedBy ? CameraRig::followed(*followedBy) : nullptr;
  if (!view) return;
  view->setEnabled(kind_ != Kind::Chase && bus);
  if (kind_ == Kind::Chase || !bus) return;
  view->target = followedBy->target;
  const glm::vec3 at = bus->transform().position();
  glm::vec3 eye;
  if (kind_ == Kind::Orbit) {
    if (!orbitPlaced_) {  // it starts from behind the bus and to its side
      const glm::vec3 forward = bus->transform().forward();
      // A bus heading along +x gives -π/2 + 0.9 = -0.67, so the eye stands about 10 back along x
      // and 12.5 towards +z.
      angle_ = std::atan2(-forward.x, -forward.z) + kOrbitStart;
      orbitPlaced_ = true;
    }
    angle_ += kOrbitTurn * static_cast<float>(wallSeconds);
    eye = at +
          glm::vec3(std::sin(angle_) * kOrbitRadius, kOrbitHeight, std::cos(angle_) * kOrbitRadius);
  } else {
    eye = posts_.watching(at, bus->transform().forward());
  }
  view->transform().setPosition(eye);
}

}  // namespace fb
