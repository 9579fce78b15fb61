#include "traffic/LaneDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Transform.h"

namespace fb {

namespace {
// Comfortable acceleration and braking; a car brakes harder only when something cuts in.
constexpr float kAccel = 2.0f;
constexpr float kBrake = 3.5f;
constexpr float kHardBrake = 8.0f;
// A car waiting behind another leaves this much between the bumpers, never less than the hard
// gap; it waits this short of a stop line.
constexpr float kStandGap = 2.0f;
constexpr float kHardGap = 0.5f;
constexpr float kLineGap = 0.5f;
// How far along its route a car looks, and how far ahead off its lanes it watches for cars
// crossing or turning in front of it.
constexpr float kLookAhead = 60.0f;
constexpr float kSight = 20.0f;
constexpr float kSideMargin = 0.3f;
// The reference blocks a lane when its centre is this near the lane, plus half the car's width.
constexpr float kReferenceHalfWidth = 1.5f;
constexpr float kFar = 1e9f;
// Below this a car has as good as stopped: it stands, rather than creep on to the line forever.
constexpr float kCrawl = 0.2f;

glm::vec2 ground(const glm::vec3& p) {
  return glm::vec2(p.x, p.z);
}

float cross(const glm::vec2& a, const glm::vec2& b) {
  return a.x * b.y - a.y * b.x;
}

// The safe speed with `room` metres left to stop in.
float stoppingSpeed(float room) {
  return std::sqrt(2.0f * kBrake * std::max(0.0f, room));
}
}  // namespace

float LaneDriver::length(int lane) const {
  return graph_->lanes()[static_cast<std::size_t>(lane)].length();
}

int LaneDriver::choose(int lane, Random& random) const {
  if (lane < 0) return -1;
  const std::vector<int>& next = graph_->lanes()[static_cast<std::size_t>(lane)].next;
  if (next.empty()) return -1;
  return next[static_cast<std::size_t>(random.range(0, static_cast<int>(next.size())))];
}

void LaneDriver::place(TrafficCar& car, const LanePoint& at, Random& random) const {
  car.route[0] = at.lane;
  car.route[1] = choose(at.lane, random);
  car.route[2] = choose(car.route[1], random);
  car.distance = at.distance;
  car.speed = 0.0f;
  car.lightLane = -1;
  car.runsLight = false;
  car.arrived = false;
  pose(car);
}

void LaneDriver::pose(TrafficCar& car) const {
  LanePoint at{car.route[0], car.distance};
  glm::vec3 direction = graph_->directionAt(at);
  glm::vec3 position = graph_->pointAt(at) + glm::vec3(0.0f, car.half.y, 0.0f);
  car.at = ground(position);
  car.heading = ground(direction);
  if (GameObject* v = car.vehicle.get()) {
    v->transform().setPositionAndRotation(position, lookRotation(direction));
  }
}

void LaneDriver::step(std::vector<TrafficCar>& cars, const glm::vec3& reference, float reach,
                      double elapsed, float dt, Random& random) const {
  // Every car plans from where all stood at the start of the step, then all move: a car ahead
  // only ever moves on, so the gap each one planned with can only grow.
  for (std::size_t i = 0; i < cars.size(); ++i) {
    TrafficCar& car = cars[i];
    Path path = pathOf(car);
    float gap = std::min(gapToCars(cars, i, path), gapToReference(car, path, reference, reach));
    plan(car, path, gap, gapToStopLine(car, path, elapsed), dt);
  }
  for (TrafficCar& car : cars) move(car, random);
}

LaneDriver::Path LaneDriver::pathOf(const TrafficCar& car) const {
  Path path;
  path.lanes = 1;
  path.start[0] = -car.distance;
  for (int k = 1; k < 3 && car.route[k] >= 0; ++k) {
    float start = path.start[k - 1] + length(car.route[k - 1]);
    if (start > kLookAhead) break;
    path.start[k] = start;
    path.lanes = k + 1;
  }
  return path;
}

// Cars on the lanes of the route are met where they are along it. A car about to merge into
// the route from another lane counts as if already on it, if it is nearer the merge (ties go to
// the one added first); the other waits for it and it ignores the other. Any other car counts
// when it stands in front of the car, across its way.
float LaneDriver::gapToCars(const std::vector<TrafficCar>& cars, std::size_t self,
                            const Path& path) const {
  const TrafficCar& car = cars[self];
  float gap = kFar;
  for (std::size_t j = 0; j < cars.size(); ++j) {
    const TrafficCar& other = cars[j];
    if (j == self || other.route[0] < 0) continue;
    float along = -1.0f;
    bool yields = false;
    for (int k = 0; k < path.lanes; ++k) {
      float d = path.start[k] + other.distance;
      if (other.route[0] == car.route[k] && d > 0.0f && (along < 0.0f || d < along)) along = d;
    }
    for (int k = 1; k < path.lanes && along < 0.0f && !yields; ++k) {
      if (other.route[1] != car.route[k] || other.route[0] == car.route[k - 1]) continue;
      float theirs = length(other.route[0]) - other.distance;
      if (theirs < path.start[k] || (theirs == path.start[k] && j < self)) {
        along = std::max(0.0f, path.start[k] - theirs);
      } else {
        yields = true;
      }
    }
    if (yields) continue;
    if (along >= 0.0f) {
      gap = std::min(gap, along - car.half.z - other.half.z);
      continue;
    }
    glm::vec2 rel = other.at - car.at;
    float ahead = glm::dot(rel, car.heading);
    if (ahead <= 0.0f || ahead > kSight) continue;
    float cosine = std::abs(glm::dot(car.heading, other.heading));
    float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
    float side = other.half.x * cosine + other.half.z * sine;
    if (std::abs(cross(car.heading, rel)) >= car.half.x + side + kSideMargin) continue;
    float depth = other.half.z * cosine + other.half.x * sine;
    gap = std::min(gap, ahead - car.half.z - depth);
  }
  return gap;
}

float LaneDriver::gapToReference(const TrafficCar& car, const Path& path,
                                 const glm::vec3& reference, float reach) const {
  for (int k = 0; k < path.lanes; ++k) {
    int lane = car.route[k];
    float from = k == 0 ? car.distance : 0.0f;
    float to = std::min(length(lane), kLookAhead - path.start[k]);
    if (to <= from) break;
    float offset = 0.0f;
    LanePoint at = graph_->project(lane, reference, from, to, offset);
    float along = path.start[k] + at.distance;
    if (offset < car.half.x + kReferenceHalfWidth && along > 1e-3f) {
      return along - car.half.z - reach;
    }
  }
  return kFar;
}

// The first stop line on the route it must stop at, from its front bumper. At a yellow it
// decides once, when it first sees it: stop if it can in comfort, else go on over the line
// (then, once red, only if it cannot stop at all). A line its front has passed is behind it.
float LaneDriver::gapToStopLine(TrafficCar& car, const Path& path, double elapsed) const {
  for (int k = 0; k < path.lanes; ++k) {
    int lane = car.route[k];
    float line = path.start[k] + length(lane) - car.half.z;
    if (line < 0.0f) continue;
    Signal signal = cycle_.signal(*graph_, lane, elapsed);
    if (signal == Signal::Green) {
      if (car.lightLane == lane) car.lightLane = -1;
      continue;
    }
    float needed = car.speed * car.speed;
    if (car.lightLane != lane) {
      car.lightLane = lane;
      car.runsLight = signal == Signal::Yellow && needed > 2.0f * kBrake * line;
    } else if (car.runsLight && signal == Signal::Red) {
      car.runsLight = needed > 2.0f * kHardBrake * line;
    }
    if (!car.runsLight) return line;
  }
  return kFar;
}

void LaneDriver::plan(TrafficCar& car, const Path& path, float gap, float line, float dt) const {
  const std::vector<Lane>& lanes = graph_->lanes();
  float target = lanes[static_cast<std::size_t>(car.route[0])].speed;
  if (path.lanes > 1) {
    float next = lanes[static_cast<std::size_t>(car.route[1])].speed;
    target = std::min(target, std::sqrt(next * next + 2.0f * kBrake * path.start[1]));
  }
  target = std::min(target, stoppingSpeed(gap - kStandGap));
  target = std::min(target, stoppingSpeed(line - kLineGap));
  if (target < kCrawl) target = 0.0f;
  float v = car.speed < target ? std::min(target, car.speed + kAccel * dt)
                               : std::max(target, car.speed - kHardBrake * dt);
  // Whatever the braking, it never closes in nearer than the hard gap nor passes the line.
  float advance = std::min(v * dt, std::max(0.0f, gap - kHardGap));
  advance = std::min(advance, std::max(0.0f, line));
  car.advance = advance;
  car.speed = advance / dt;
}

void LaneDriver::move(TrafficCar& car, Random& random) const {
  car.distance += car.advance;
  while (car.distance >= length(car.route[0])) {
    if (car.route[1] < 0) {
      car.distance = length(car.route[0]);
      car.arrived = true;
      break;
    }
    car.distance -= length(car.route[0]);
    car.route[0] = car.route[1];
    car.route[1] = car.route[2];
    car.route[2] = choose(car.route[1], random);
  }
  pose(car);
}

bool LaneDriver::isClear(const std::vector<TrafficCar>& cars, const LanePoint& at,
                         const glm::vec3& half, const glm::vec3& reference, float reach) const {
  glm::vec2 p = ground(graph_->pointAt(at));
  if (glm::distance(p, ground(reference)) < reach + half.z + kStandGap) return false;
  return std::none_of(cars.begin(), cars.end(), [&](const TrafficCar& other) {
    return glm::distance(p, other.at) < half.z + glm::length(other.half) + kStandGap;
  });
}

}  // namespace fb
