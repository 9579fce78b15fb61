#include "audio/DrivingSounds.h"

#include <algorithm>
#include <cmath>

#include "audio/EngineTone.h"
#include "audio/GameplaySoundController.h"
#include "audio/LevelChange.h"
#include "engine/Engine.h"

namespace fb {

namespace {
// The tyres start to squeal at this much sideways slide or turning pull, and are at their
// loudest at the second figure.
constexpr float kSlipStart = 0.8f;
constexpr float kSlipFull = 3.0f;
constexpr float kPullStart = 3.5f;
constexpr float kPullFull = 7.0f;
// Knocks closer together than this are one knock.
constexpr double kThumpInterval = 0.25;

float ramp(float value, float start, float full) {
  return std::clamp((std::abs(value) - start) / (full - start), 0.0f, 1.0f);
}

float sfxVolume() {
  const GameplaySoundController* controller = GameplaySoundController::instance();
  return controller ? controller->sfxLevel() : 1.0f;
}
}  // namespace

void DrivingSounds::hear(const DriveSoundState& state) {
  const float sfx = sfxVolume();
  const double now = Engine::current().clock().unscaledTime();
  // The first state heard is the baseline the counts and edges after it are heard against.
  const bool baseline = firstHeard_ < 0.0;
  if (baseline) firstHeard_ = now;
  const auto rise = static_cast<float>(std::clamp((now - firstHeard_) / kFadeIn, 0.0, 1.0));
  hearEngine(state, sfx);
  hearEvents(state, sfx, !baseline);
  hearTyres(state, sfx);
  if (AudioSource* bed = ambient.get()) LevelChange::loop(*bed, ambientGain * sfx * rise);
  traffic.hear(state, sfx * rise);
}

void DrivingSounds::hearEngine(const DriveSoundState& s, float sfx) {
  AudioSource* loop = engine.get();
  if (!loop) return;
  const EngineTone tone = EngineTone::of(s);
  LevelChange::pitch(*loop, tone.pitch);
  LevelChange::volume(*loop, tone.volume * engineGain * sfx);
}

void DrivingSounds::hearEvents(const DriveSoundState& s, float sfx, bool edges) {
  if (edges && s.shifts > shifts_) once(shift, sfx);
  if (edges && s.doorsOpen != doorsOpen_) once(s.doorsOpen ? doorOpen : doorClose, sfx);
  shifts_ = s.shifts;
  doorsOpen_ = s.doorsOpen;
  if (hiss_.update(s.speed, s.braking, s.frozen)) once(airBrake, sfx);
  hold(indicator, s.indicating, sfx);
  hold(horn, s.horn, sfx);
  hearImpact(s.impact, sfx);
}

void DrivingSounds::hearTyres(const DriveSoundState& s, float sfx) {
  AudioSource* loop = tyres.get();
  if (!loop) return;
  // A bus barely moving cannot squeal, however the numbers read.
  const float moving = std::clamp(s.speed / StopHiss::kMovingSpeed, 0.0f, 1.0f);
  const float squeal = std::max(ramp(s.slip, kSlipStart, kSlipFull),
                                ramp(s.lateralAcceleration, kPullStart, kPullFull));
  LevelChange::pitch(*loop, 0.9f + 0.2f * squeal);
  LevelChange::loop(*loop, squeal * moving * tyreGain * sfx);
}

void DrivingSounds::hearImpact(float impact, float sfx) {
  if (!(impact >= kSoftImpact)) return;
  const double now = Engine::current().clock().unscaledTime();
  if (lastThump_ >= 0.0 && now - lastThump_ < kThumpInterval) return;
  lastThump_ = now;
  const float strength = std::clamp(impact / kHardImpact, 0.2f, 1.0f);
  once(impact >= kHardImpact ? hardThump : softThump, strength * thumpGain * sfx);
}

// A loop that sounds while `on`: started and stopped on the edges, its volume kept up between.
void DrivingSounds::hold(Ref<AudioSource>& loop, bool on, float volume) {
  AudioSource* source = loop.get();
  if (!source || !source->clip) return;
  if (on && !source->isPlaying()) {
    source->setVolume(volume);
    source->play();
  } else if (!on && source->isPlaying()) {
    source->stop();
  } else if (on) {
    LevelChange::volume(*source, volume);
  }
}

void DrivingSounds::once(Ref<AudioSource>& shot, float volume) {
  AudioSource* source = shot.get();
  if (!source || !source->clip) return;
  source->setVolume(volume);
  source->play();
}

}  // namespace fb
