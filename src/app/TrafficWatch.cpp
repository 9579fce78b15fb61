#include "app/TrafficWatch.h"

#include <algorithm>
#include <cmath>

#include "app/PathFollower.h"
#include "platform/TrafficCar.h"

namespace fb {

namespace {
constexpr float kSideMargin = 0.6f;
constexpr float kEndMargin = 1.0f;
constexpr float kSample = 1.0f;
// Seconds of each car's own travel looked at.
constexpr float kForesight[] = {0.0f, 0.8f, 1.6f, 2.4f};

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
}  // namespace

float TrafficWatch::clearAhead(const PathFollower& line, const BusShape& bus,
                               std::span<const TrafficCar> cars, float reach) {
  if (cars.empty()) return reach;
  const float front = line.progress() + bus.halfLength;
  // From the bus's middle: a car cutting in beside its front half is in the way too.
  for (float s = line.progress(); s < front + reach; s += kSample) {
    glm::vec2 p = line.pointAt(s);
    for (const TrafficCar& car : cars) {
      if (inTheWay(p, car, bus.halfWidth)) return std::max(0.0f, s - front);
    }
  }
  return reach;
}

float TrafficWatch::speedFor(float clear) {
  float room = clear - kGap;
  return room <= 0.0f ? 0.0f : std::sqrt(2.0f * 2.0f * room);
}

}  // namespace fb
