#pragma once

#include <glm/glm.hpp>

#include "engine/Ref.h"

namespace fb {

class CameraView;
class GameObject;
class World;

/// Where the camera looks from this frame.
struct CameraShot {
  glm::vec3 eye{0.0f, 30.0f, -40.0f};
  glm::vec3 target{0.0f};
  /// Vertical field of view in degrees.
  float fieldOfView = 60.0f;

  glm::mat4 view() const;
  glm::mat4 projection(float aspect) const;
};

/// Picks the scene's camera view and follows it. A chase view trails its vehicle smoothly (the
/// same however fast the frames come); a switch to another view cuts at once.
class CameraRig {
 public:
  /// The shot for a frame that advanced `dt` seconds.
  CameraShot aim(const World& world, double dt);

  /// The view in charge: the enabled one with the highest priority on an active object.
  static CameraView* pick(const World& world);
  /// What a chase or look-at view follows: its target's first active child, else the target.
  static GameObject* followed(const CameraView& view);

 private:
  static CameraShot wanted(const CameraView& view);

  Ref<CameraView> current_;
  CameraShot shot_;
};

}  // namespace fb
