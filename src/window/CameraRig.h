#pragma once

#include <glm/glm.hpp>

#include "engine/Ref.h"
#include "window/CameraChoice.h"
#include "window/CameraClearance.h"
#include "window/CameraSpring.h"

namespace fb {

class CameraView;
class GameObject;
class PhysicsWorld;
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

/// Picks the scene's camera view and follows it. A chase view rides behind its vehicle on
/// critically damped springs (the same path however fast the frames come), swings into its
/// turns and, given the physics, stays out of the solids between it and the vehicle and above
/// the ground; or, when the player chose it, sits in the driver's seat. A switch to another
/// view cuts at once, or glides there over the new view's `glideSeconds`.
class CameraRig {
 public:
  /// The shot for a frame that advanced `dt` seconds (0: the last frame's again).
  CameraShot aim(const World& world, double dt, PhysicsWorld* physics = nullptr);

  void setStyle(ChaseStyle style) { style_ = style; }
  ChaseStyle style() const { return style_; }

  /// The view in charge: the enabled one with the highest priority on an active object.
  static CameraView* pick(const World& world);
  /// What a chase or look-at view follows: its target's first active child, else the target.
  static GameObject* followed(const CameraView& view);

 private:
  static CameraShot wanted(const CameraView& view);
  CameraShot chase(const CameraView& view, GameObject& vehicle, float dt, bool cut,
                   PhysicsWorld* physics);
  CameraShot keptClear(CameraShot shot, const GameObject& subject, PhysicsWorld& physics, float dt,
                       bool cut);
  const CameraView* seatIn(GameObject& vehicle);
  CameraShot glide(const CameraShot& want, float dt);
  static glm::vec3 orbit(const glm::vec3& from, const glm::vec3& to, float s);

  Ref<CameraView> current_;
  CameraShot shot_;
  bool aimed_ = false;
  ChaseStyle style_ = ChaseStyle::Behind;
  // Whether the last frame was shot from the driver's seat.
  bool seatShown_ = false;
  CameraSpring eye_{4.5f};
  CameraSpring look_{9.0f};
  CameraClearance clearance_;
  // The swing into the turn, in radians, eased.
  float swing_ = 0.0f;
  // The vehicle whose driver's seat was looked for, and the seat found.
  Ref<GameObject> seated_;
  Ref<CameraView> seat_;
  // A glide from `from_` to the view now in charge.
  CameraShot from_;
  float glideTime_ = 0.0f;
  float glideLength_ = 0.0f;
};

}  // namespace fb
