#include "window/DriveControls.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
// A stick at rest never sits exactly at zero.
constexpr float kDeadZone = 0.15f;

float larger(float a, float b) {
  return std::abs(a) >= std::abs(b) ? a : b;
}

float past(float axis) {
  return std::abs(axis) < kDeadZone ? 0.0f : axis;
}
}  // namespace

void DriveControls::key(WindowAction action, bool down) {
  held_[static_cast<std::size_t>(action)] = down;
}

void DriveControls::pad(float stickX, float rightTrigger, float leftTrigger) {
  stickX_ = std::clamp(stickX, -1.0f, 1.0f);
  rightTrigger_ = std::clamp(rightTrigger, 0.0f, 1.0f);
  leftTrigger_ = std::clamp(leftTrigger, 0.0f, 1.0f);
}

void DriveControls::release() {
  held_.fill(false);
  pad(0.0f, 0.0f, 0.0f);
  padBrake_ = false;
  touch_ = DriveInput{};
}

DriveInput DriveControls::intent() const {
  if (!shown_) return DriveInput{};
  auto held = [this](WindowAction a) { return held_[static_cast<std::size_t>(a)] ? 1.0f : 0.0f; };
  DriveInput in;
  float keys = held(WindowAction::Throttle) - held(WindowAction::Reverse);
  in.throttle = larger(larger(keys, past(rightTrigger_) - past(leftTrigger_)), touch_.throttle);
  float steer = held(WindowAction::SteerRight) - held(WindowAction::SteerLeft);
  in.steer = larger(larger(steer, past(stickX_)), touch_.steer);
  in.brake = std::max({held(WindowAction::Brake), padBrake_ ? 1.0f : 0.0f, touch_.brake});
  return in;
}

}  // namespace fb
