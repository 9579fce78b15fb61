#include "scenes/DressingPlan.h"

#include <cmath>

#include "roads/GroundRect.h"
#include "scenes/PlaceHash.h"

namespace fb {

namespace {
constexpr float kLampSpacing = 30.0f;
// Lamps stand apart even where two lanes' kerbs meet.
constexpr float kLampGap = 14.0f;
// From the lane's line to a lamp: half a lane, the kerb and most of a metre of pavement.
constexpr float kLampOut = 1.75f + 0.3f + 0.8f;
// How far out from a bay's side a bench may stand, nearest first.
constexpr float kBenchOut = 1.0f;
constexpr float kBenchReach = 15.0f;
// How far past the lanes the decor reaches, so the edges of the world are not bare.
constexpr float kBeyondLanes = 60.0f;

glm::vec2 rightOf(glm::vec2 forward) {
  return {forward.y, -forward.x};
}

float yawFacing(glm::vec2 forward) {
  return glm::degrees(std::atan2(forward.x, forward.y));
}

glm::vec2 ground(const glm::vec3& p) {
  return {p.x, p.z};
}
}  // namespace

DressingPlan::DressingPlan(const DrivingSceneSpec& scene, const RoadSurfaces& roads)
    : scene_(scene),
      roads_(roads),
      lanes_(scene.roads.get()),
      seed_(scene.world.dressingSeed.value_or(0u)) {}

std::vector<DecorItem> DressingPlan::world() const {
  std::vector<DecorItem> out;
  if (!scene_.world.dressingSeed) return out;
  switch (scene_.world.style) {
    case WorldStyle::City:
      lamps(out);
      scatter(out, {16.0f, 0.5f, 7.0f, 2.5f});
      break;
    case WorldStyle::OffRoad:
      scatter(out, {14.0f, 0.45f, 8.0f, 3.0f});
      break;
    case WorldStyle::Snow:
      scatter(out, {13.0f, 0.45f, 8.0f, 3.0f});
      break;
    case WorldStyle::Parking:
      // A car park's lots stand far apart on open tarmac: nothing grows there.
      break;
  }
  return out;
}

// A lamp every so often on the pavement at a lane's right, facing the road.
void DressingPlan::lamps(std::vector<DecorItem>& out) const {
  std::vector<glm::vec2> placed;
  for (const LaneClearance::Step& step : lanes_.steps(kLampSpacing)) {
    glm::vec2 right = rightOf(step.forward);
    glm::vec2 p = step.at + kLampOut * right;
    if (!roads_.pavements.covers(p) || roads_.roadway.covers(p)) continue;
    if (!lanes_.clear(p, kLampOut - 0.25f) || inSolid(p, 0.5f)) continue;
    bool crowded = false;
    for (glm::vec2 q : placed) crowded = crowded || glm::distance(p, q) < kLampGap;
    if (crowded || out.size() >= kMostItems) continue;
    placed.push_back(p);
    out.push_back({"street_lamp", p, yawFacing(-right), 1.0f});
  }
}

// One chance a cell, jittered inside it, so the decor looks strewn and not planted in rows.
void DressingPlan::scatter(std::vector<DecorItem>& out, const Scatter& how) const {
  glm::vec4 box = area();
  for (float z = box.y; z < box.w; z += how.cell) {
    for (float x = box.x; x < box.z; x += how.cell) {
      if (out.size() >= kMostItems) return;
      glm::vec2 cell(x, z);
      if (PlaceHash::unit(cell, seed_ + 1u) >= how.chance) continue;
      glm::vec2 jitter(PlaceHash::unit(cell, seed_ + 2u), PlaceHash::unit(cell, seed_ + 3u));
      glm::vec2 p = cell + how.cell * (0.1f + 0.8f * jitter);
      if (!lanes_.clear(p, how.clearance) || roads_.offLimits.touches(p, how.room)) continue;
      if (inSolid(p, how.room)) continue;
      float yaw = 360.0f * PlaceHash::unit(p, seed_ + 4u);
      float scale = 0.8f + 0.4f * PlaceHash::unit(p, seed_ + 5u);
      out.push_back({pick(p), p, yaw, scale});
    }
  }
}

// What grows here: by the world's style, in shares a hash of the place picks from.
std::string DressingPlan::pick(glm::vec2 at) const {
  float u = PlaceHash::unit(at, seed_ + 6u);
  switch (scene_.world.style) {
    case WorldStyle::City:
      return u < 0.65f ? "tree" : "bush";
    case WorldStyle::OffRoad:
      if (u < 0.45f) return "pine";
      if (u < 0.8f) return "tree";
      return u < 0.9f ? "bush" : "rock";
    case WorldStyle::Snow:
    case WorldStyle::Parking:
      break;
  }
  return u < 0.92f ? "pine_snow" : "rock";
}

std::vector<DecorItem> DressingPlan::benches(const LevelSpec& level) const {
  std::vector<DecorItem> out;
  if (!scene_.world.dressingSeed || scene_.world.style == WorldStyle::Parking) return out;
  for (const StopSpec& stop : level.stops) {
    if (std::optional<DecorItem> bench = benchBeside(stop)) out.push_back(*bench);
  }
  return out;
}

// The nearest place off the road and clear of the lanes, out from either long side of the
// stop's bay, a little behind its middle; facing the bay.
std::optional<DecorItem> DressingPlan::benchBeside(const StopSpec& stop) const {
  GroundRect bay{stop.at.position, stop.at.yaw, stop.bay.size};
  for (float out = kBenchOut; out <= kBenchReach; out += 0.5f) {
    for (float side : {1.0f, -1.0f}) {
      glm::vec2 p = bay.at(side * (0.5f * bay.size.x + out), -0.25f * bay.size.y);
      if (roads_.roadway.covers(p) || !lanes_.clear(p, kLaneClearance) || inSolid(p, 0.3f)) {
        continue;
      }
      return DecorItem{"bench", p, yawFacing(-side * bay.right()), 1.0f};
    }
  }
  return std::nullopt;
}

bool DressingPlan::inSolid(glm::vec2 p, float margin) const {
  for (const ScenerySpec& s : scene_.world.scenery) {
    GroundRect box{s.at.position, s.at.yaw, {s.size.x, s.size.z}};
    glm::vec2 d = p - ground(s.at.position);
    float across = std::abs(glm::dot(d, box.right()));
    float along = std::abs(glm::dot(d, box.forward()));
    if (across < 0.5f * s.size.x + margin && along < 0.5f * s.size.z + margin) return true;
  }
  return false;
}

// The lanes' and the hills' bounds and some way past them (x0, z0, x1, z1).
glm::vec4 DressingPlan::area() const {
  glm::vec2 lo(1e30f);
  glm::vec2 hi(-1e30f);
  if (scene_.roads) {
    for (const Lane& lane : scene_.roads->lanes()) {
      for (const glm::vec3& p : lane.points) {
        lo = glm::min(lo, ground(p));
        hi = glm::max(hi, ground(p));
      }
    }
  }
  for (const ScenerySpec& s : scene_.world.scenery) {
    lo = glm::min(lo, ground(s.at.position));
    hi = glm::max(hi, ground(s.at.position));
  }
  if (lo.x > hi.x) return glm::vec4(0.0f);
  return glm::vec4(lo - kBeyondLanes, hi + kBeyondLanes);
}

}  // namespace fb
