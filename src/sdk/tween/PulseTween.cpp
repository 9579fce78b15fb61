/*
 * Scales an object by a sine of the time it has spent playing, always from the saved rest scale,
 * so rounding does not build up over frames.
 */
#include "sdk/tween/PulseTween.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace fb {

ClassInfo PulseTween::describe() {
  return ClassInfo("PulseTween").op("play", &PulseTween::play).op("pause", &PulseTween::pause);
}

void PulseTween::play() {
  // Taken once only: after a pause the current scale may be mid-swell.
  if (!rested_) {
    restScale_ = transform().localScale();
    rested_ = true;
  }
  playing_ = true;
}

void PulseTween::pause() {
  playing_ = false;
}

void PulseTween::onFrame() {
  if (!playing_ || period <= 0.0f) return;
  played_ += Engine::current().clock().unscaledDeltaTime();
  // With amplitude 0.1 and period 1, 0.25 played seconds give a factor of 1.1.
  double phase = 2.0 * std::numbers::pi * played_ / period;
  auto swell = static_cast<float>(1.0 + amplitude * std::sin(phase));
  transform().setLocalScale(restScale_ * swell);
}

}  // namespace fb
