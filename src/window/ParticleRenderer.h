#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "window/ParticleEffects.h"

namespace fb {

/// Draws the window's particles (`ParticleEffects`) as quads facing the camera, all in one
/// instanced call after the scene's solids: tested against their depth but writing none, so
/// particles never hide each other. Smoke, foam, spray and snow cover what is behind them,
/// fire and sparks add their light to it: their colours come premultiplied, alpha 0 for the
/// light, so one blend does both. They are not sorted by distance: soft, see-through and alike
/// in colour, their order hardly shows. Needs the window's context current.
class ParticleRenderer {
 public:
  ParticleRenderer();
  ~ParticleRenderer();
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;

  /// What the frame advances before it is drawn.
  ParticleEffects& effects() { return effects_; }

  /// Draws the live particles fading into `sky` as the scene's fog does (exponential squared,
  /// `fogDensity` a metre). Leaves depth writes on and blending off, as the solids want them.
  void draw(const glm::mat4& view, const glm::mat4& projection, const glm::vec3& eye,
            const glm::vec3& sky, float fogDensity);

 private:
  ParticleEffects effects_;
  std::vector<ParticleInstance> instances_;
  unsigned program_ = 0;
  unsigned vertexArray_ = 0;
  unsigned buffer_ = 0;
  int view_ = -1;
  int projection_ = -1;
  int eye_ = -1;
  int sky_ = -1;
  int fog_ = -1;
};

}  // namespace fb
