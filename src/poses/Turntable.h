#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace fb {

/// Turns its object about the vertical on the unscaled clock (a paused game's menus still
/// turn): the garage's turntable under the browsed bus, the pivot the main menu's camera orbits
/// the depot on. Set to turn only while another object is active (the garage's panel), it
/// stands at its start otherwise: a bus parked square at the depot.
class Turntable : public Behaviour<Turntable> {
 public:
  static ClassInfo describe() { return ClassInfo("Turntable"); }
  /// How fast a presenting turn goes, in degrees a second, and how far.
  static constexpr float kPresentingSpeed = 540.0f;
  static constexpr float kPresentingTurn = 360.0f;

  /// Positive turns anticlockwise seen from above.
  float degreesPerSecond = 20.0f;

  void turnWhileActive(GameObject& o);
  /// One quick whole turn on top of the slow one: a bus brought onto the turntable is shown
  /// round.
  void Present();
  /// How far it has turned, in degrees (0 to 360).
  float angle() const { return angle_; }

  void onFrame() override;

 private:
  bool turning() const;

  Ref<GameObject> whileActive_;
  bool guarded_ = false;
  float angle_ = 0.0f;
  float presenting_ = 0.0f;
};

}  // namespace fb
