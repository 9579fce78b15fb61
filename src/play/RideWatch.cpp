/*
 * Gathers time, comfort events and standing hits on each physics step, then turns them into one
 * rating when `finish` is called. The first frame resets the counters, and `finish` freezes them:
 * later steps return early and later calls get the same rating back. The stars go to
 * DataController and the figures to whichever texts are set.
 */
#include "play/RideWatch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Published.h"
#include "physics/RigidBody.h"
#include "play/ComfortWords.h"
#include "play/GameManager.h"
#include "play/route/PlayerBusBridge.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"

namespace fb {

namespace {
// "1:05": minutes and seconds, as a player reads a time.
std::string clock(double seconds) {
  // Rounded up: 64.2 seconds become 65 and read "1:05", the zero being added when the seconds have
  // one digit.
  int whole = static_cast<int>(std::ceil(seconds));
  std::string secs = std::to_string(whole % 60);
  return std::to_string(whole / 60) + (secs.size() < 2 ? ":0" : ":") + secs;
}

void mark(const Ref<Text>& star, bool met) {
  if (star) star->text = met ? "+1" : "";
}
}  // namespace

RideWatch* RideWatch::Instance() {
  return published<RideWatch>().get();
}

void RideWatch::onCreate() {
  published<RideWatch>().publish(this);
}

void RideWatch::onFirstFrame() {
  // Built here so that the meter takes `limits` as they stand at the first frame.
  meter_ = ComfortMeter(limits);
  seconds_ = 0.0;
  crashesSeen_ = 0;
  standingHits_ = 0;
  lastSpeed_ = 0.0f;
  rated_ = false;
}

// Only driving counts: not the time before the level starts (its start panel still up), after it
// ends or while paused (no physics step runs then).
void RideWatch::onFixedStep() {
  if (rated_ || GameManager::gameStatus() != GameStatus::InGame) return;
  const PlayerBusBridge* bus = PlayerBusBridge::Instance();
  const RigidBody* body = bus ? bus->getComponent<RigidBody>() : nullptr;
  if (!body) return;
  // A crash shows in the count after the physics step it happened in: the speed before it is
  // the last step's.
  if (bus->CrashCount > crashesSeen_) {
    // The whole rise counts: from 2 to 4 crashes with a last speed of 0.3 adds two standing hits.
    if (lastSpeed_ < kStanding) standingHits_ += bus->CrashCount - crashesSeen_;
    crashesSeen_ = bus->CrashCount;
  }
  // Stored before the start panel check, so speed and crash count stay current while the time is
  // not yet counted.
  lastSpeed_ = glm::length(body->velocity);
  const GameManager* gm = GameManager::Instance();
  const GameObject* start = gm ? gm->panel(GameManager::LevelStartPanel) : nullptr;
  if (start && start->activeInHierarchy()) return;
  seconds_ += Engine::kFixedStep;
  meter_.step(body->velocity, bus->transform().forward(), static_cast<float>(Engine::kFixedStep));
}

RunRating RideWatch::finish(double par, int crashes) {
  if (rated_) return rating_;
  // With 3 crashes and 1 standing hit, 2 are the driver's; the floor of 0 covers a passed count
  // below the standing hits.
  int yours = std::max(0, crashes - standingHits_);
  RunMeasures run{seconds_, par, meter_.harshEvents(), yours};
  rating_ = RunRating::of(run);
  rated_ = true;
  DataController::recordStars(ApplicationController::SelectedGameMode(),
                              ApplicationController::SelectedLevel(), rating_.stars);
  write(run);
  // Rewritten only if some crashes were standing hits: 3 crashes with 1 standing hit read "3, 2
  // yours".
  if (CrashFigure && yours < crashes) {
    CrashFigure->text = std::to_string(crashes) + ", " +
                        (yours ? std::to_string(yours) + " yours" : std::string("none yours"));
  }
  return rating_;
}

void RideWatch::write(const RunMeasures& run) const {
  if (StarsText) {
    StarsText->text =
        std::to_string(rating_.stars) + " / " + std::to_string(RunRating::kMostStars) + " stars";
  }
  if (TimeFigure) {
    TimeFigure->text = clock(run.seconds) + (run.par > 0.0 ? " of " + clock(run.par) : "");
  }
  if (ComfortFigure) {
    ComfortFigure->text =
        ComfortWords::of(meter_.hardStarts(), meter_.harshBraking(), meter_.sharpTurns());
  }
  mark(TimeStar, rating_.onTime);
  mark(ComfortStar, rating_.smooth);
  mark(CrashStar, rating_.noCrashes);
}

}  // namespace fb
