#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "autopilot/BusShape.h"
#include "vehicle/DriveInput.h"

namespace fb {

/// Where the bus is and how it moves, seen from above: x and z of the world.
struct BusPose {
  /// The bus's middle, on the ground.
  glm::vec2 position{0.0f};
  /// Unit heading.
  glm::vec2 forward{0.0f, 1.0f};
  /// Forward speed in m/s, negative backing up.
  float speed = 0.0f;
};

/// Drives a bus along a line on the ground: steers its middle onto the line by pure pursuit of
/// a point ahead (the arc through that point is worked out for the bus's middle, not its rear
/// axle, so the middle stays on the line through corners), and plans the speed so that the bus
/// can slow in comfort for every corner and every limit ahead (a stop, a toll, a car).
/// Distances along the line are metres from its first point. Holds no allocation once the line
/// is set: a frame costs a walk over the points in reach.
class PathFollower {
 public:
  /// A speed (m/s) not to exceed between two places on the line (metres along it).
  struct Limit {
    float from = 0.0f;
    float to = 0.0f;
    float speed = 0.0f;
  };

  static constexpr std::size_t kMaxLimits = 64;

  PathFollower();

  /// A new line (at least two points; repeated points are dropped), followed from its start.
  void setPath(std::span<const glm::vec2> points);
  void setShape(const BusShape& shape) { shape_ = shape; }
  /// The speed on straight road (m/s) and the sideways acceleration corners are taken at.
  void setCruise(float speed, float cornering);

  /// Finds the bus on the line near where it was last; `anywhereUpTo` searches the whole line
  /// up to that distance instead (after the bus was put somewhere else).
  void locate(const BusPose& pose);
  void relocate(const BusPose& pose, float anywhereUpTo);
  /// The bus's place along the line, and how far its middle is off it.
  float progress() const { return progress_; }
  float offset() const { return offset_; }
  float length() const { return along_.empty() ? 0.0f : along_.back(); }
  glm::vec2 pointAt(float distance) const;
  /// Distance along the line of the point nearest to `p` from `from` on, within `reach` metres
  /// of it; negative when the line never comes that near.
  float find(glm::vec2 p, float from, float reach) const;

  void clearLimits() { limits_.clear(); }
  /// Ignored past kMaxLimits.
  void addLimit(const Limit& limit);

  /// The controls that follow the line from `pose` at no more than `cap` m/s.
  DriveInput drive(const BusPose& pose, float cap) const;
  /// The speed planned for now: the most from which every corner and limit ahead can be met.
  float plannedSpeed(float speed) const;
  /// The steering (-1..1) toward the point ahead.
  float steer(const BusPose& pose) const;

  /// Planned braking (m/s2): well below what the brakes give.
  static constexpr float kComfortBraking = 1.6f;

 private:
  void cornerSpeeds();
  std::size_t segmentAt(float distance) const;
  float nearest(glm::vec2 p, float from, float to, float& off) const;
  float lookahead(float speed) const;

  std::vector<glm::vec2> points_;
  std::vector<float> along_;
  /// The most each point can be passed at for its corner.
  std::vector<float> corner_;
  std::vector<Limit> limits_;
  BusShape shape_;
  float cruise_ = 10.0f;
  float cornering_ = 1.8f;
  float progress_ = 0.0f;
  float offset_ = 0.0f;
};

}  // namespace fb
