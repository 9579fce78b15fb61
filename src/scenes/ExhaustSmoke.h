#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace fb {

class Emitter;
class VehicleController;

/// Sets a bus's exhaust from moment to moment: a thin stream while the engine idles, thicker
/// with the throttle (forward or back), none once the engine is stopped.
class ExhaustSmoke : public Behaviour<ExhaustSmoke> {
 public:
  static ClassInfo describe() { return ClassInfo("ExhaustSmoke"); }

  /// The share of the full stream an idling engine blows.
  static constexpr float kIdle = 0.2f;

  Ref<Emitter> exhaust;
  Ref<VehicleController> engine;

  void onFrame() override;
};

}  // namespace fb
