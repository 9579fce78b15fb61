#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace fb {

/// One vehicle the traffic drives, and where it is on the roads.
struct TrafficCar {
  Ref<GameObject> vehicle;
  int slot = 0;
  /// The lane it is on, then the two it will take after it (-1: the road ends there).
  std::array<int, 3> route{-1, -1, -1};
  /// Metres along its lane.
  float distance = 0.0f;
  float speed = 0.0f;
  /// Half its length, width and height: its box as the traffic keeps it clear of others.
  glm::vec3 half{0.5f};
  /// The lane whose stop line it has seen turn yellow or red, and whether it goes on over it
  /// (it could not stop in comfort).
  int lightLane = -1;
  bool runsLight = false;
  /// It reached the end of a road that goes nowhere: the traffic takes it away.
  bool arrived = false;
  /// Where it is on the ground and which way it faces, for this step.
  glm::vec2 at{0.0f};
  glm::vec2 heading{0.0f, 1.0f};
  /// How far it moves this step.
  float advance = 0.0f;

  int lane() const { return route[0]; }
};

}  // namespace fb
