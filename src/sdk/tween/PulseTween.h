#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace fb {

/// A button's pulse: while playing, its object's scale swells and shrinks around the scale it had
/// when first played, `amplitude` times that scale either way, once every `period` seconds of
/// played unscaled time (menus pulse on while a level is paused). Paused, it holds the scale it
/// reached; played again, it goes on from there.
class PulseTween : public Behaviour<PulseTween> {
 public:
  static ClassInfo describe();

  float amplitude = 0.1f;
  float period = 1.0f;

  void play();
  void pause();
  bool isPlaying() const { return playing_; }

  void onFrame() override;

 private:
  bool playing_ = false;
  bool rested_ = false;  // restScale_ taken
  double played_ = 0.0;
  glm::vec3 restScale_{1.0f};
};

}  // namespace fb
