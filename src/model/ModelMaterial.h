#pragma once

#include <glm/glm.hpp>
#include <string>

namespace fb {

/// How a primitive is shaded, as the file's metallic-roughness material says. The game reads
/// meaning into some names (`livery`, `glass`, the `lamp_*` ones: see MODELS.md).
struct ModelMaterial {
  std::string name;
  glm::vec4 baseColor{1.0f};  // linear RGBA, each within 0..1
  float metallic = 1.0f;
  float roughness = 1.0f;
  glm::vec3 emissive{0.0f};  // linear RGB, 0 or more
  bool blend = false;        // alpha mode BLEND: drawn see-through, after the solids
  bool doubleSided = false;
  int baseColorImage = -1;  // into Model::images, multiplied by baseColor; -1: colour alone
};

}  // namespace fb
