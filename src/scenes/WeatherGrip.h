#pragma once

#include "engine/Component.h"

namespace fb {

/// A level's weather on the roads while the level is played: its share of the tyres' grip
/// (`RoadGrip`), set while its object is enabled and given back when it goes.
class WeatherGrip : public Behaviour<WeatherGrip> {
 public:
  static ClassInfo describe() { return ClassInfo("WeatherGrip"); }

  float share = 1.0f;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace fb
