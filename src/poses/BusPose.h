#pragma once

#include "engine/Component.h"
#include "look/Animator.h"
#include "look/ModelPose.h"
#include "vehicle/BusSignals.h"

namespace fb {

/// Poses a bus's model every frame from how it drives: the wheels roll and the front ones steer
/// as its `VehicleController`'s do, the doors (`Door_Front`, `Door_Rear`) slide open after the
/// door animation's "Open" trigger and shut after its "Close", the brake lamps light while the
/// driver brakes, the reversing lamp while it backs up; the headlamps (`lamp_head`), and the beam
/// they throw on the road (its `LampLight`), while the driver has them on or the sky is dark, and
/// the indicators (`lamp_indicator_left`, `lamp_indicator_right`) flash as the driver's signals say
/// (`VehicleInput::signals`).
class BusPose : public Behaviour<BusPose> {
 public:
  static ClassInfo describe() { return ClassInfo("BusPose"); }

  /// The door's animation, whose triggers the game sets.
  Ref<Animator> door;
  /// Seconds the doors take to open or shut.
  float doorTime = 0.8f;
  /// How often the indicators flash, lit for the first half of each.
  static constexpr double kFlashHz = 1.5;

  /// How far open the doors are: 0 shut, 1 open.
  float doorOpening() const { return opening_; }

  void onFrame() override;

 private:
  bool doorWanted() const;
  void moveDoors(float dt);
  void lightSignals(ModelPose& pose, const BusSignals& signals, double time);
  /// Whether the scene's sky is dark enough for the street lamps: the headlamps come on too.
  bool dark() const;

  float opening_ = 0.0f;
};

}  // namespace fb
