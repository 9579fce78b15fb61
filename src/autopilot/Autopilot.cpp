#include "autopilot/Autopilot.h"

#include <array>
#include <limits>

#include "autopilot/TrafficWatch.h"
#include "content/LevelCatalog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "script/PlayerClick.h"
#include "traffic/TrafficSystem.h"
#include "vehicle/VehicleInput.h"

namespace fb {

namespace {
constexpr float kForever = std::numeric_limits<float>::max();
// Between two clicks on one panel, as a player's thumb would take.
constexpr double kClickPause = 0.5;
// A rewarded ad takes a moment to come up; a panel still up after it asks again.
constexpr double kAdWait = 4.0;
constexpr int kAdTries = 3;
// Speeds (m/s) into a stop's bay, which holds the bus as soon as it is wholly inside, and
// into a paid service.
constexpr float kStopApproach = 2.0f;
constexpr float kServiceApproach = 3.0f;
// Half the length of a service's volume along the road.
constexpr float kServiceHalfLength = 1.5f;
// How near the line passes a stop or a service for the bus to reach it.
constexpr float kStopReach = 4.0f;
constexpr float kServiceReach = 3.5f;
// Farther than this off the line, the bus was put somewhere else (a checkpoint restart).
constexpr float kOffLine = 8.0f;
constexpr float kCruiseShare = 0.8f;
constexpr float kCornering = 1.8f;
constexpr float kLotSpeed = 4.0f;
constexpr float kLotCornering = 0.8f;
// How far ahead the cars are watched, past the bus's front.
constexpr float kWatch = 45.0f;
constexpr float kLightBraking = 2.5f;
// Full throttle for this long below this speed (m/s): the bus is stuck against something.
constexpr double kStuckTime = 2.5;
constexpr float kStuckSpeed = 0.3f;
constexpr double kBackTime = 2.5;
}  // namespace

Autopilot::Autopilot(const LevelSpec* level, const LaneGraph* roads, std::uint64_t seed)
    : level_(level), roads_(roads) {
  if (level_) {
    route_ = AutopilotRoute::of(*level_);
  } else if (roads_ && !roads_->empty()) {
    lanes_.emplace(*roads_, seed);
  }
}

void Autopilot::act(Engine& engine) {
  if (outcome_ != Outcome::Playing) return;
  if (!eyes_) {
    eyes_.emplace();
    eyes_->open(engine.world());
  }
  const AutopilotEyes& eyes = *eyes_;
  if (eyes.shows(Panel::Complete) || eyes.shows(Panel::Failed)) {
    outcome_ = eyes.shows(Panel::Complete) ? Outcome::Won : Outcome::Lost;
    hold();
    return;
  }
  if (eyes.adOnScreen() || (!onLine_ && !(onLine_ = start(engine)))) {
    hold();
    return;
  }
  if (click(Control::LetsGo) || settleOffers(engine.clock().time())) {
    hold();
  } else if (eyes.shows(Panel::GettingReady)) {
    hold();
    click(Control::Start);
  } else if (eyes.offers(Control::Door)) {
    hold();
    useDoor();
  } else if (!eyes.drivingControlsShown()) {
    hold();
  } else {
    drive(engine);
  }
}

// Once the level has put the bus out: its shape, and where the stops and services are along
// the line.
bool Autopilot::start(Engine& /*engine*/) {
  std::optional<BusPose> pose = eyes_->bus();
  std::optional<BusShape> shape = eyes_->busShape();
  if (!pose || !shape) return false;
  shape_ = *shape;
  follower_.setShape(shape_);
  // A parking lot leaves a hand's breadth either side between its cones: slow and exact there.
  if (level_ && level_->camPosOnComplete) {
    follower_.setCruise(kLotSpeed, kLotCornering);
  } else {
    follower_.setCruise(kCruiseShare * shape_.topSpeed, kCornering);
  }
  if (level_) {
    follower_.setPath(route_.line);
    float from = 0.0f;
    for (glm::vec2 stop : route_.stops) {
      float at = follower_.find(stop, from, kStopReach);
      if (at < 0.0f) at = follower_.find(stop, from, kForever);
      stopsAt_.push_back(at);
      from = at;
    }
    for (glm::vec2 service : route_.services) {
      float at = follower_.find(service, 0.0f, kServiceReach);
      if (at >= 0.0f) servicesAt_.push_back(at);
    }
  } else if (lanes_ && lanes_->start(*pose)) {
    follower_.setPath(lanes_->line());
  } else {
    lanes_.reset();
  }
  follower_.relocate(*pose, follower_.length());
  planLeg();
  return true;
}

// A toll is never declined: its barrier would hold the bus. Short of coins with no video to
// watch, the video button lets the bus through.
bool Autopilot::settleOffers(double now) {
  static const std::array<Offer, 4> kOffers = {{
      {Panel::Toll, Control::TollCash, Control::TollAd, std::nullopt, 500},
      {Panel::Service, Control::ServiceCash, Control::ServiceAd, Control::ServiceCross, 1000},
      {Panel::Repair, Control::RepairCash, Control::RepairAd, Control::RepairCross, 1000},
      {Panel::Restart, Control::RestartCash, Control::RestartAd, std::nullopt, 1000},
  }};
  for (const Offer& offer : kOffers) {
    if (eyes_->shows(offer.panel)) return settle(offer, now);
  }
  adTries_ = 0;
  return false;
}

// Coins when there are enough, else the rewarded ad; when no ad comes, a panel that may be
// declined is declined.
bool Autopilot::settle(const Offer& offer, double now) {
  if (now < nextTry_) return true;
  nextTry_ = now + kClickPause;
  if (eyes_->coins() >= offer.price && click(offer.cash)) return true;
  bool tryAd = adTries_ < kAdTries || !offer.cross;
  if (tryAd && click(offer.ad)) {
    ++adTries_;
    nextTry_ = now + kAdWait;
  } else if (offer.cross && click(*offer.cross)) {
    adTries_ = 0;
  }
  return true;
}

// The button opens the doors; it comes back once the stop's last passenger is aboard, and then
// closes them, which sends the bus on to the next stop.
void Autopilot::useDoor() {
  if (!click(Control::Door)) return;
  doorOpen_ = !doorOpen_;
  if (doorOpen_) return;
  ++stopsDone_;
  planLeg();
}

void Autopilot::drive(Engine& engine) {
  std::optional<BusPose> pose = eyes_->bus();
  if (!pose) {
    hold();
    return;
  }
  follower_.locate(*pose);
  if (follower_.offset() > kOffLine) follower_.relocate(*pose, follower_.progress() + 10.0f);
  if (lanes_) {
    if (lanes_->advance(follower_.progress())) {
      follower_.setPath(lanes_->line());
      follower_.relocate(*pose, follower_.length());
    }
    planLights(pose->speed);
  }
  float clear = TrafficWatch::clearAhead(follower_, shape_, eyes_->traffic(), kWatch);
  double now = engine.clock().time();
  DriveInput input =
      unstick(follower_.drive(*pose, TrafficWatch::speedFor(clear)), pose->speed, now);
  input.throttle = pedal_.ease(input.throttle, pose->speed, now);
  VehicleInput::set(input);
}

// Pushing on against something solid gets nowhere: a few metres back, steering the other way,
// and the line is tried again.
DriveInput Autopilot::unstick(const DriveInput& input, float speed, double now) {
  if (now < backUntil_) return DriveInput{-0.6f, -backSteer_, 0.0f};
  // Only while the autopilot drives: held at a stop or under an ad the bus stands by choice.
  bool pushing = input.throttle > 0.5f && speed < kStuckSpeed && now - lastDriven_ < 0.1;
  lastDriven_ = now;
  if (!pushing) {
    stuckSince_ = now;
  } else if (now - stuckSince_ > kStuckTime) {
    backUntil_ = now + kBackTime;
    backSteer_ = input.steer;
    stuckSince_ = backUntil_;
  }
  return input;
}

// The next stop, slowed for so that its zone catches the bus gently, and the paid services.
void Autopilot::planLeg() {
  follower_.clearLimits();
  if (!level_) return;
  if (stopsDone_ < stopsAt_.size()) {
    float at = stopsAt_[stopsDone_];
    // The bay takes the bus once its back is in: its middle that far short of the stop's point.
    float room = 0.5f * level_->stops[stopsDone_].bay.size.y - shape_.halfLength;
    follower_.addLimit({at - room - 4.0f, kForever, kStopApproach});
    // Past the bay without being caught: no further.
    follower_.addLimit({at + room + 1.0f, kForever, 0.0f});
  }
  for (float at : servicesAt_) {
    follower_.addLimit(
        {at - kServiceHalfLength - shape_.halfLength - 2.0f, at + 2.0f, kServiceApproach});
  }
}

void Autopilot::planLights(float speed) {
  follower_.clearLimits();
  const TrafficSimulation* traffic = TrafficSystem::simulation();
  if (!traffic) return;
  float front = follower_.progress() + shape_.halfLength;
  float stopping = speed * speed / (2.0f * kLightBraking) + 1.0f;
  float line = lanes_->stopLine(*traffic, front, stopping);
  if (line >= 0.0f) follower_.addLimit({line - shape_.halfLength - 0.5f, kForever, 0.0f});
}

bool Autopilot::click(Control control) {
  GameObject* button = eyes_->button(control);
  if (!button || !eyes_->offers(control)) return false;
  PlayerClick::click(*button);
  return true;
}

void Autopilot::hold() {
  VehicleInput::set(DriveInput{0.0f, 0.0f, 1.0f});
}

}  // namespace fb
