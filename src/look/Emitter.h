#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace fb {

/// Particles the window makes round an object while it is enabled on an active object: a burst
/// of `burst` each time it is fired (enabling it fires it, `fire()` fires it again while it
/// stays enabled) and `rate` a second for as long as it stays enabled. The particles live on in
/// the window after the emitter is disabled, until their lifetime ends. Nothing in the rules
/// reads it.
class Emitter : public Behaviour<Emitter> {
 public:
  static ClassInfo describe() { return ClassInfo("Emitter").listed(); }

  /// What the particles are: it picks how the window blends and shades them. Fire and sparks
  /// add light (Explosion's fire, CoinBurst); the rest cover what is behind them.
  enum class Kind { Explosion, CoinBurst, Spray, Foam, Smoke, Exhaust, Snowfall, Rain };

  /// Sets every value below to how the game tunes `kind`; a builder changes what it needs after.
  void tune(Kind kind);

  Kind kind = Kind::Smoke;
  /// Particles a second while enabled, times `strength`.
  float rate = 0.0f;
  /// Particles made at once each time it is fired.
  int burst = 0;
  /// What the game sets from moment to moment (an engine's throttle): 0 stops the steady
  /// stream, 1 is the full `rate`. Bursts are not scaled.
  float strength = 1.0f;
  /// Linear RGBA at birth and at the end of life; alpha fades in and out over the life besides.
  glm::vec4 color{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  /// 0 makes every particle `color`; 1 spreads their hues round the colour wheel (confetti).
  float hueVariety = 0.0f;
  /// Half the size of the box particles are born in, in the object's axes round its point (in
  /// the world's axes round the camera for `aroundCamera`).
  glm::vec3 area{0.2f};
  /// Where they fly, in the object's axes, at `speed` metres a second (give or take a quarter);
  /// `spread` 0 keeps them on the line, 1 scatters them about as far sideways as ahead.
  glm::vec3 direction{0.0f, 1.0f, 0.0f};
  float speed = 1.0f;
  float spread = 0.3f;
  /// Seconds a particle lives (give or take a fifth).
  float lifetime = 1.0f;
  /// Across, in metres, at birth and at the end of life.
  float size = 0.2f;
  float endSize = 0.2f;
  /// Metres a second squared down (below 0 the particles rise, as hot smoke does) and the share
  /// of their speed lost a second to the air.
  float gravity = 0.0f;
  float drag = 0.0f;
  /// Born a few metres ahead of the camera and carried with it, as a phone game plays its
  /// pick-up effects over the view, wherever the object stands.
  bool inFrontOfCamera = false;
  /// Born in `area` round the camera and kept there as it moves (falling snow): a flake that
  /// leaves the box comes back in at its other side.
  bool aroundCamera = false;

  /// Fires another burst while it stays enabled.
  void fire() { ++fired_; }
  /// How many times it was fired: the window bursts when it sees this change.
  std::uint32_t fired() const { return fired_; }

  void onEnable() override { fire(); }

 private:
  std::uint32_t fired_ = 0;
};

}  // namespace fb
