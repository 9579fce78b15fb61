#pragma once

#include "audio/DriveSoundState.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace fb {

class DrivingSounds;
class VehicleController;

/// Tells the driving sounds, every frame, what the player's bus and the traffic around it do:
/// the engine's state (as the vehicle reports it), the bus's speed, slide and turning pull, the
/// brake, whether the game holds it still, the driver's indicator and horn, its doors (the last
/// of the door animation's "Open" and "Close"), its knocks and where it is, which is where the
/// sounds are heard from.
class SoundRigFeed : public Behaviour<SoundRigFeed> {
 public:
  static ClassInfo describe() { return ClassInfo("SoundRigFeed"); }

  Ref<DrivingSounds> sounds;

  void onFrame() override;

 private:
  void readBus(const VehicleController& bus);
  void readTraffic();

  DriveSoundState state_;
};

}  // namespace fb
