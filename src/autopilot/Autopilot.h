#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "autopilot/AutopilotEyes.h"
#include "autopilot/AutopilotRoute.h"
#include "autopilot/GentlePedal.h"
#include "autopilot/LaneRoute.h"
#include "autopilot/PathFollower.h"

namespace fb {

class Engine;
class LaneGraph;
struct LevelSpec;

/// Plays a level as a player would, acting only through the bus's controls (`VehicleInput`)
/// and clicks on the buttons the screen shows: lets go, drives the level's line, stops in each
/// stop's zone, starts the boarding, opens the doors, waits for the passengers, closes the
/// doors, pays the tolls, the wash and the repair shop with coins (or watches the rewarded ad
/// when the coins are short), restarts at the checkpoint when it must, and keeps clear of the
/// traffic ahead. Without a level (the open world) it drives the roads, stopping for the lights.
class Autopilot {
 public:
  enum class Outcome { Playing, Won, Lost };

  /// `level` and `roads` may be null; they must outlive the autopilot.
  Autopilot(const LevelSpec* level, const LaneGraph* roads, std::uint64_t seed);

  /// One look at the screen and what a player does about it, before each frame.
  void act(Engine& engine);
  Outcome outcome() const { return outcome_; }

 private:
  struct Offer {
    Panel panel;
    Control cash;
    Control ad;
    std::optional<Control> cross;
    int price;
  };

  bool start(Engine& engine);
  bool settleOffers(double now);
  bool settle(const Offer& offer, double now);
  void useDoor();
  void drive(Engine& engine);
  void planLeg();
  void planLights(float speed);
  DriveInput unstick(const DriveInput& input, float speed, double now);
  bool click(Control control);
  static void hold();

  const LevelSpec* level_;
  const LaneGraph* roads_;
  std::optional<AutopilotEyes> eyes_;
  AutopilotRoute route_;
  std::optional<LaneRoute> lanes_;
  PathFollower follower_;
  GentlePedal pedal_;
  BusShape shape_;
  /// Where each stop's zone point and each paid service is along the line.
  std::vector<float> stopsAt_;
  std::vector<float> servicesAt_;
  std::size_t stopsDone_ = 0;
  bool doorOpen_ = false;
  int adTries_ = 0;
  double nextTry_ = 0.0;
  bool onLine_ = false;
  double stuckSince_ = 0.0;
  double backUntil_ = 0.0;
  double lastDriven_ = 0.0;
  float backSteer_ = 0.0f;
  Outcome outcome_ = Outcome::Playing;
};

}  // namespace fb
