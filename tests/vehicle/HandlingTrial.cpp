/*
 * Runs a bus in a small game of its own and reads its acceleration, top speed, braking and turning
 * from the simulated body. Each measuring function builds a Trial, which lays the ground and lets
 * the bus settle for a second, then sets the controls and advances the engine in steps of 1/60 s.
 * The controls go through VehicleInput, which is shared rather than held by the Trial, and stay as
 * set until the next call.
 */
#include "vehicle/HandlingTrial.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "host/GameEngine.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace fb::test {

namespace {
constexpr double kDt = 1.0 / 60.0;
constexpr float kKmh = 3.6f;
constexpr float kDegrees = 57.2957795f;
// 60 s of 60 steps each, the longest a measurement runs.
constexpr int kTrialSteps = 60 * 60;
constexpr float kTile = 200.0f;
constexpr int kTiles = 12;

// One bus at rest on its springs at the start of a 2.4 km strip of flat ground, facing along
// it (+z).
class Trial {
 public:
  explicit Trial(const TrialBus& spec) {
    // Tiles, not one slab: the wheels' rays meet a huge box less precisely.
    for (int i = 0; i < kTiles; ++i) {
      GameObject& ground = engine_.world().create("Ground");
      // Each tile is 1 m thick and centred at y = -0.5, so its top lies at y = 0. Tile 0 covers z
      // from 0 to 200, and tile 1 goes on from there.
      ground.transform().setPosition({0.0f, -0.5f, kTile * (static_cast<float>(i) + 0.5f)});
      ground.addComponent<Collider>().size = {kTile, 1.0f, kTile};
    }
    bus_ = &engine_.world().create("Bus");
    // Starting at z = 100 leaves 2300 m of ground ahead, enough for a minute at an average of
    // about 138 km/h.
    bus_->transform().setPosition({0.0f, 0.0f, 0.5f * kTile});
    RigidBody& body = bus_->addComponent<RigidBody>();
    body.mass = spec.mass;
    body.drag = 0.01f;
    body.centerOfMass = {0.0f, 0.9f, 0.0f};
    Collider& hull = bus_->addComponent<Collider>();
    hull.size = spec.size;
    // Lifts the hull's underside to 0.45 m whatever its height: a body 3.2 m high is centred at
    // 2.05 m.
    hull.center = {0.0f, 0.45f + 0.5f * spec.size.y, 0.0f};
    bus_->addComponent<VehicleController>().tuning = spec.tuning;
    // Also clears any controls left set by an earlier trial.
    drive({}, 60);
  }

  void drive(const DriveInput& input, int steps) {
    VehicleInput::set(input);
    for (int i = 0; i < steps; ++i) engine_.frame(kDt);
  }
  void step() { engine_.frame(kDt); }
  // Speed along the heading only: sideways sliding does not count, and rolling backward is
  // negative.
  float kmh() const { return glm::dot(body().velocity, bus_->transform().forward()) * kKmh; }
  void setKmh(float kmh) { body().velocity = bus_->transform().forward() * (kmh / kKmh); }
  glm::vec3 position() const { return bus_->transform().position(); }
  // Nose down and leaning right are positive.
  float pitch() const { return -std::asin(bus_->transform().forward().y) * kDegrees; }
  float roll() const {
    return std::asin((bus_->transform().rotation() * glm::vec3(1, 0, 0)).y) * kDegrees;
  }

 private:
  RigidBody& body() const { return *bus_->getComponent<RigidBody>(); }

  GameEngine engine_;
  GameObject* bus_ = nullptr;
};
}  // namespace

float secondsTo(const TrialBus& bus, float kmh) {
  Trial trial(bus);
  VehicleInput::set({1.0f, 0.0f, 0.0f});
  for (int i = 0; i < kTrialSteps; ++i) {
    trial.step();
    // Step i ends at (i + 1) * kDt, so reaching the speed in step 299 gives 5 s.
    if (trial.kmh() >= kmh) return static_cast<float>((i + 1) * kDt);
  }
  return static_cast<float>(kTrialSteps * kDt);
}

float topSpeed(const TrialBus& bus) {
  Trial trial(bus);
  VehicleInput::set({1.0f, 0.0f, 0.0f});
  float best = 0.0f;
  for (int i = 0; i < kTrialSteps; ++i) {
    trial.step();
    best = std::max(best, trial.kmh());
  }
  return best;
}

Braking brakingFromFifty(const TrialBus& bus) {
  Trial trial(bus);
  trial.setKmh(50.0f);
  trial.step();
  const float from = trial.position().z;
  Braking out;
  VehicleInput::set({0.0f, 0.0f, 1.0f});
  for (int i = 0; i < kTrialSteps && trial.kmh() > 0.05f; ++i) {
    trial.step();
    out.pitch = std::max(out.pitch, trial.pitch());
  }
  out.distance = trial.position().z - from;
  return out;
}

Turning turningAt(const TrialBus& bus, float kmh) {
  Trial trial(bus);
  trial.setKmh(kmh);
  Turning out;
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(-std::numeric_limits<float>::max());
  // Into the turn for 20 s, held at its speed, then round it for 40 s more to measure.
  for (int i = 0; i < kTrialSteps; ++i) {
    // Full throttle from about 3.3 km/h too slow, easing to none at the wanted speed; it never
    // brakes.
    const float throttle = std::clamp(0.3f * (kmh - trial.kmh()), 0.0f, 1.0f);
    trial.drive({throttle, 1.0f, 0.0f}, 1);
    const glm::vec2 at(trial.position().x, trial.position().z);
    low = glm::min(low, at);
    high = glm::max(high, at);
    out.roll = std::max(out.roll, std::abs(trial.roll()));
  }
  const glm::vec2 extent = high - low;
  // The mean of the path's extents along x and z: 20 m and 22 m give 21 m.
  out.diameter = 0.5f * (extent.x + extent.y);
  return out;
}

}  // namespace fb::test
