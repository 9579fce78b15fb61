#include "autopilot/PathFollower.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vehicle/Drivetrain.h"

namespace fb {

namespace {
// Corners are measured over this much line either side of each point.
constexpr float kCornerWindow = 4.0f;
// No corner is planned slower than a walking bus.
constexpr float kCrawl = 2.0f;
// Where the bus is looked for around its last place, behind and ahead.
constexpr float kBehind = 5.0f;
constexpr float kAhead = 25.0f;

glm::vec2 rightOf(glm::vec2 forward) {
  return {forward.y, -forward.x};
}

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b, float& t) {
  glm::vec2 ab = b - a;
  float len2 = glm::dot(ab, ab);
  t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + t * ab));
}
}  // namespace

PathFollower::PathFollower() {
  limits_.reserve(kMaxLimits);
}

void PathFollower::setPath(std::span<const glm::vec2> points) {
  points_.clear();
  along_.clear();
  for (glm::vec2 p : points) {
    if (!points_.empty() && glm::length(p - points_.back()) < 1e-3f) continue;
    along_.push_back(points_.empty() ? 0.0f : along_.back() + glm::length(p - points_.back()));
    points_.push_back(p);
  }
  progress_ = 0.0f;
  offset_ = 0.0f;
  cornerSpeeds();
}

void PathFollower::setCruise(float speed, float cornering) {
  cruise_ = speed;
  cornering_ = cornering;
  cornerSpeeds();
}

// A corner's radius from how far the line turns over the window round each point.
void PathFollower::cornerSpeeds() {
  corner_.assign(points_.size(), cruise_);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    glm::vec2 a = pointAt(along_[i] - kCornerWindow);
    glm::vec2 b = points_[i];
    glm::vec2 c = pointAt(along_[i] + kCornerWindow);
    float in = glm::length(b - a);
    float out = glm::length(c - b);
    if (in < 0.5f || out < 0.5f) continue;
    float turn = std::acos(std::clamp(glm::dot(b - a, c - b) / (in * out), -1.0f, 1.0f));
    if (turn < 1e-3f) continue;
    float radius = 0.5f * (in + out) / turn;
    corner_[i] = std::clamp(std::sqrt(cornering_ * radius), kCrawl, cruise_);
  }
}

std::size_t PathFollower::segmentAt(float distance) const {
  if (along_.size() < 2) return 0;
  auto it = std::upper_bound(along_.begin(), along_.end(), distance);
  std::size_t i = it == along_.begin() ? 0 : static_cast<std::size_t>(it - along_.begin()) - 1;
  return std::min(i, along_.size() - 2);
}

glm::vec2 PathFollower::pointAt(float distance) const {
  if (points_.empty()) return glm::vec2(0.0f);
  if (points_.size() == 1) return points_.front();
  std::size_t i = segmentAt(distance);
  float length = along_[i + 1] - along_[i];
  float t = (distance - along_[i]) / length;
  // Past either end the line goes on straight.
  if (i > 0) t = std::max(t, 0.0f);
  if (i + 2 < points_.size()) t = std::min(t, 1.0f);
  return points_[i] + t * (points_[i + 1] - points_[i]);
}

float PathFollower::nearest(glm::vec2 p, float from, float to, float& off) const {
  off = std::numeric_limits<float>::max();
  float best = from;
  if (points_.size() < 2) return best;
  for (std::size_t i = segmentAt(from); i + 1 < points_.size() && along_[i] <= to; ++i) {
    float t = 0.0f;
    float d = segmentDistance(p, points_[i], points_[i + 1], t);
    if (d < off) {
      off = d;
      best = along_[i] + t * (along_[i + 1] - along_[i]);
    }
  }
  return best;
}

void PathFollower::locate(const BusPose& pose) {
  progress_ = nearest(pose.position, progress_ - kBehind, progress_ + kAhead, offset_);
}

void PathFollower::relocate(const BusPose& pose, float anywhereUpTo) {
  progress_ = nearest(pose.position, 0.0f, anywhereUpTo, offset_);
}

float PathFollower::find(glm::vec2 p, float from, float reach) const {
  float best = -1.0f;
  float bestOff = reach;
  for (std::size_t i = segmentAt(from); i + 1 < points_.size(); ++i) {
    float t = 0.0f;
    float d = segmentDistance(p, points_[i], points_[i + 1], t);
    if (d <= bestOff) {
      bestOff = d;
      best = std::max(from, along_[i] + t * (along_[i + 1] - along_[i]));
    } else if (best >= 0.0f && d > reach) {
      break;  // the first pass by the point is the one meant
    }
  }
  return best;
}

void PathFollower::addLimit(const Limit& limit) {
  if (limits_.size() < kMaxLimits) limits_.push_back(limit);
}

float PathFollower::plannedSpeed(float speed) const {
  const float a2 = 2.0f * kComfortBraking;
  auto reach = [&](float limit, float distance) {
    return distance <= 0.0f ? limit : std::sqrt(limit * limit + a2 * distance);
  };
  float planned = std::min(cruise_, reach(0.0f, length() - progress_));
  float horizon = std::max(cruise_, speed) * std::max(cruise_, speed) / a2 + 5.0f;
  for (std::size_t i = segmentAt(progress_) + 1; i < points_.size(); ++i) {
    float distance = along_[i] - progress_;
    if (distance > horizon) break;
    planned = std::min(planned, reach(corner_[i], distance));
  }
  for (const Limit& limit : limits_) {
    if (limit.to >= progress_)
      planned = std::min(planned, reach(limit.speed, limit.from - progress_));
  }
  return std::max(planned, 0.0f);
}

float PathFollower::lookahead(float speed) const {
  return std::clamp(3.0f + 0.4f * std::abs(speed), 3.5f, 12.0f);
}

// The arc from the bus's middle through the point ahead: the middle rides a wider circle than
// the rear axle, so the axle's curvature comes from the middle's (see the README's sketch).
float PathFollower::steer(const BusPose& pose) const {
  glm::vec2 to = pointAt(progress_ + lookahead(pose.speed)) - pose.position;
  float distance = glm::length(to);
  if (distance < 1e-3f) return 0.0f;
  float alpha = std::atan2(glm::dot(to, rightOf(pose.forward)), glm::dot(to, pose.forward));
  float half = 0.5f * shape_.wheelBase;
  float phi = std::atan2(std::sin(alpha), distance / (2.0f * half) + std::cos(alpha));
  float angle = std::atan(2.0f * std::tan(phi));
  // The drivetrain holds the wheels to an angle whose turn stays within the tyres' grip.
  float most = Drivetrain::steerLimit(pose.speed, shape_.wheelBase, shape_.lock);
  return std::clamp(angle / most, -1.0f, 1.0f);
}

DriveInput PathFollower::drive(const BusPose& pose, float cap) const {
  DriveInput in;
  in.steer = steer(pose);
  float target = std::min(plannedSpeed(pose.speed), cap);
  float error = target - pose.speed;
  if (target < 0.05f) {
    in.brake = pose.speed > 0.3f ? std::clamp(0.3f + 0.3f * pose.speed, 0.0f, 1.0f) : 1.0f;
  } else if (error >= 0.0f) {
    in.throttle = std::clamp(0.15f + 0.5f * error, 0.0f, 1.0f);
  } else if (error < -0.25f) {
    in.brake = std::clamp(-0.6f * error, 0.0f, 1.0f);
  }
  return in;
}

}  // namespace fb
