/*
 * Merges keys, pad and touch into one driving input. Their setters only store the latest state;
 * advance then ramps the key axes by the frame's time, and intent picks a winner on each axis, so
 * a held steering or pedal key counts only after advance has run. While the controls are hidden,
 * held reads as zero, so the ramps fall back to rest, yet held_ keeps its flags.
 */
#include "window/DriveControls.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
// A stick at rest never sits exactly at zero.
constexpr float kDeadZone = 0.15f;

float larger(float a, float b) {
  // On a tie the first argument wins, so in intent opposite full pushes go to the keys first, then
  // the pad.
  return std::abs(a) >= std::abs(b) ? a : b;
}

float past(float axis) {
  // The axis is not rescaled: 0.14 gives 0, but 0.15 passes as 0.15.
  return std::abs(axis) < kDeadZone ? 0.0f : axis;
}

float step(float value, float target, float by) {
  return value + std::clamp(target - value, -by, by);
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
  keys_ = DriveInput{};
  pad(0.0f, 0.0f, 0.0f);
  padBrake_ = false;
  padHandbrake_ = false;
  touch_ = DriveInput{};
}

float DriveControls::toward(float value, float target, float dt, Ramp ramp) {
  if (dt <= 0.0f || value == target) return value;
  const bool outward = target > value ? value >= 0.0f : value <= 0.0f;
  if (outward) return step(value, target, ramp.out * dt);
  // Back toward rest first; what is left of the frame carries on past it, outward.
  const bool crosses = (target > 0.0f && value < 0.0f) || (target < 0.0f && value > 0.0f);
  const float toRest = std::abs(value) / ramp.back;
  if (!crosses || dt <= toRest) return step(value, target, ramp.back * dt);
  // Steering from -0.5 toward 1 with dt 0.2 reaches rest after 0.5 / 5 = 0.1 s, then spends the
  // other 0.1 s going out at 1 / 0.35, ending near 0.29.
  return step(0.0f, target, ramp.out * (dt - toRest));
}

float DriveControls::held(WindowAction action) const {
  return shown_ && held_[static_cast<std::size_t>(action)] ? 1.0f : 0.0f;
}

void DriveControls::advance(float dt) {
  keys_.steer = toward(keys_.steer, held(WindowAction::SteerRight) - held(WindowAction::SteerLeft),
                       dt, kSteer);
  keys_.throttle = toward(
      keys_.throttle, held(WindowAction::Throttle) - held(WindowAction::Reverse), dt, kThrottle);
  keys_.brake = toward(keys_.brake, held(WindowAction::Brake), dt, kBrake);
}

DriveInput DriveControls::intent() const {
  if (!shown_) return DriveInput{};
  DriveInput in;
  in.throttle =
      larger(larger(keys_.throttle, past(rightTrigger_) - past(leftTrigger_)), touch_.throttle);
  in.steer = larger(larger(keys_.steer, past(stickX_)), touch_.steer);
  in.brake = std::max({keys_.brake, padBrake_ ? 1.0f : 0.0f, touch_.brake});
  // A lever, not a pedal: pulled at once.
  in.handbrake =
      std::max({held(WindowAction::Handbrake), padHandbrake_ ? 1.0f : 0.0f, touch_.handbrake});
  return in;
}

}  // namespace fb
