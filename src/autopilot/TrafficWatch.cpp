#include "autopilot/TrafficWatch.h"

#include <algorithm>
#include <cmath>

#include "autopilot/PathFollower.h"
#include "traffic/TrafficCar.h"

namespace fb {

namespace {
constexpr float kSideMargin = 0.6f;
constexpr float kEndMargin = 1.0f;
constexpr float kSample = 1.0f;
// Seconds of each car's own travel looked at.
constexpr float kForesight[] = {0.0f, 0.8f, 1.6f, 2.4f};
// Below this speed (m/s) a car stands: it waits, often for the bus itself, so only the bus's own
// footprint along the line, with this margin, has to keep clear of it.
constexpr float kStanding = 0.1f;
constexpr float kStandingMargin = 0.15f;

struct Box {
  glm::vec2 centre;
  glm::vec2 forward;
  float halfWidth;
  float halfLength;
};

// Half the box's extent along `axis`.
float reachAlong(const Box& box, glm::vec2 axis) {
  glm::vec2 right{box.forward.y, -box.forward.x};
  return box.halfLength * std::abs(glm::dot(box.forward, axis)) +
         box.halfWidth * std::abs(glm::dot(right, axis));
}

bool overlap(const Box& a, const Box& b) {
  const glm::vec2 axes[] = {
      a.forward, {a.forward.y, -a.forward.x}, b.forward, {b.forward.y, -b.forward.x}};
  for (glm::vec2 axis : axes) {
    if (std::abs(glm::dot(b.centre - a.centre, axis)) > reachAlong(a, axis) + reachAlong(b, axis))
      return false;
  }
  return true;
}

bool inTheWay(glm::vec2 p, const TrafficCar& car, float halfWidth) {
  glm::vec2 right{car.heading.y, -car.heading.x};
  for (float t : kForesight) {
    glm::vec2 d = p - (car.at + car.heading * (car.speed * t));
    if (std::abs(glm::dot(d, right)) < car.half.x + halfWidth + kSideMargin &&
        std::abs(glm::dot(d, car.heading)) < car.half.z + kEndMargin) {
      return true;
    }
  }
  return false;
}

// The bus with its middle at `s`, lying along the line there.
Box busAt(const PathFollower& line, const BusShape& bus, float s) {
  glm::vec2 along = line.pointAt(s + 0.5f) - line.pointAt(s - 0.5f);
  float length = glm::length(along);
  glm::vec2 forward = length > 1e-4f ? along / length : glm::vec2(0.0f, 1.0f);
  return {line.pointAt(s), forward, bus.halfWidth, bus.halfLength};
}

Box standingBox(const TrafficCar& car) {
  return {car.at, car.heading, car.half.x + kStandingMargin, car.half.z + kStandingMargin};
}
}  // namespace

float TrafficWatch::clearAhead(const PathFollower& line, const BusShape& bus,
                               std::span<const TrafficCar> cars, float reach) {
  if (cars.empty()) return reach;
  return std::min(clearOfMoving(line, bus, cars, reach), clearOfStanding(line, bus, cars, reach));
}

// From the bus's middle: a car cutting in beside its front half is in the way too.
float TrafficWatch::clearOfMoving(const PathFollower& line, const BusShape& bus,
                                  std::span<const TrafficCar> cars, float reach) {
  const float front = line.progress() + bus.halfLength;
  for (float s = line.progress(); s < front + reach; s += kSample) {
    glm::vec2 p = line.pointAt(s);
    for (const TrafficCar& car : cars) {
      if (car.speed >= kStanding && inTheWay(p, car, bus.halfWidth))
        return std::max(0.0f, s - front);
    }
  }
  return reach;
}

float TrafficWatch::clearOfStanding(const PathFollower& line, const BusShape& bus,
                                    std::span<const TrafficCar> cars, float reach) {
  for (float moved = 0.0f; moved < reach; moved += kSample) {
    Box footprint = busAt(line, bus, line.progress() + moved);
    for (const TrafficCar& car : cars) {
      if (car.speed < kStanding && overlap(footprint, standingBox(car))) return moved;
    }
  }
  return reach;
}

float TrafficWatch::speedFor(float clear) {
  float room = clear - kGap;
  return room <= 0.0f ? 0.0f : std::sqrt(2.0f * 2.0f * room);
}

}  // namespace fb
