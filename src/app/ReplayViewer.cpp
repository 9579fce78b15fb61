#include "app/ReplayViewer.h"

#include <algorithm>

#include "app/AutoplayDrive.h"
#include "engine/Engine.h"
#include "replay/ReplayTape.h"

namespace fb {

namespace {
// Game seconds the clock may owe the tape: a machine too slow for the speed plays slower rather
// than ever catching up in one long frame without drawing.
constexpr double kMostOwed = 0.25;
// A seek's target counts as reached within this of a frame's start: the steps add up in floats.
constexpr double kReached = 1e-6;
}  // namespace

ReplayViewer::ReplayViewer(Engine& engine, AutoplayDrive& drive, const ReplayFile& file)
    : engine_(engine), drive_(drive), file_(file) {
  ReplayTapeReader reader(file.tape);
  for (ReplayStep step; reader.next(step);) totalSteps_ += static_cast<std::uint64_t>(step.steps);
}

void ReplayViewer::restart() {
  drive_.load(file_.header.mode, file_.header.level);
  playback_.emplace(file_);
  steps_ = 0;
  frame_ = 0;
  owed_ = 0.0;
  paused_ = false;
}

bool ReplayViewer::step() {
  if (ended() || !playback_ || !playback_->beforeFrame(engine_)) return false;
  const int steps = playback_->steps();
  engine_.frame(steps * file_.header.dt);
  steps_ += static_cast<std::uint64_t>(steps);
  ++frame_;
  return true;
}

void ReplayViewer::advance(double wallSeconds) {
  if (paused_ || ended()) return;
  owed_ = std::min(owed_ + wallSeconds * kSpeeds[speed_], kMostOwed * kSpeeds[speed_]);
  while (owed_ > 0.0) {
    const std::uint64_t before = steps_;
    if (!step()) break;
    owed_ -= static_cast<double>(steps_ - before) * file_.header.dt;
  }
  if (ended()) paused_ = true;  // held on the last frame
}

void ReplayViewer::seek(double seconds) {
  const double target = std::clamp(seconds, 0.0, length());
  const bool paused = paused_;
  if (target + kReached < time() || !playback_) restart();
  while (time() + kReached < target && step()) {
  }
  owed_ = 0.0;
  paused_ = paused || ended();
}

void ReplayViewer::togglePause() {
  if (ended()) {
    restart();
    return;
  }
  paused_ = !paused_;
  owed_ = 0.0;
}

void ReplayViewer::setSpeed(std::size_t index) {
  speed_ = std::min(index, kSpeeds.size() - 1);
}

}  // namespace fb
