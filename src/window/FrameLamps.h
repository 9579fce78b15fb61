#pragma once

#include <array>
#include <glm/glm.hpp>

#include "window/DrawList.h"
#include "window/SceneShaders.h"

namespace fb {

/// The lamps' light one frame shades with: the headlight beam nearest the eye, and the street
/// lamps' pools nearest it (none where the quality leaves them out). A pixel sums only these.
class FrameLamps {
 public:
  static constexpr int kMostPools = SceneShaders::kLamps;

  /// Picks from `list`'s lamps, as seen from `eye`; `pools` false leaves the pools out.
  void pick(const DrawList& list, const glm::vec3& eye, bool pools);

  /// The beam's point and reach (w; 0 without a beam), its way and its colour.
  glm::vec4 beamAt{0.0f};
  glm::vec3 beamDir{0.0f, 0.0f, 1.0f};
  glm::vec3 beamColor{0.0f};
  /// The pools' points and reaches (w), nearest first, and their colours.
  int pools = 0;
  std::array<glm::vec4, kMostPools> poolAt{};
  std::array<glm::vec3, kMostPools> poolColor{};

 private:
  void keep(const LampDraw& lamp, float distance);
  std::array<float, kMostPools> poolDistance_{};
};

}  // namespace fb
