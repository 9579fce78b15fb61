#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace fb {

/// Runs a whole day through its object's Atmosphere in `minutesADay` minutes of game time,
/// from `hour`: the open world's sun rises, sets and gives way to the moon while one drives.
class DayCycle : public Behaviour<DayCycle> {
 public:
  static ClassInfo describe() { return ClassInfo("DayCycle"); }

  float hour = 9.0f;
  float minutesADay = 24.0f;
  /// The sky's colour at noon.
  glm::vec3 daySky{0.55f, 0.72f, 0.9f};

  void onEnable() override;
  void onFrame() override;

 private:
  void apply();
};

}  // namespace fb
