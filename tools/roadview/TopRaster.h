#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

#include "roads/RoadMesh.h"

namespace fb {

/// Draws a roads mesh seen from straight above into an RGB image, north (+z) up and east (+x)
/// right, a pixel `metresPerPixel` across: the highest surface over a pixel's centre shows,
/// faded colours blended over what lies below, lit by a low sun so banks and kerbs show.
class TopRaster {
 public:
  TopRaster(glm::vec2 lo, glm::vec2 hi, float metresPerPixel, glm::vec3 ground);

  void draw(const RoadMesh& mesh);
  /// A line through the points (x, z) in `colour`, back to the first when `closed`: a
  /// building's outline, a bus route.
  void line(const std::vector<glm::vec2>& points, glm::vec3 colour, bool closed);
  bool writePng(const std::filesystem::path& file) const;
  glm::ivec2 size() const { return size_; }

 private:
  void triangle(const RoadVertex& a, const RoadVertex& b, const RoadVertex& c);
  glm::vec2 toPixel(const glm::vec3& p) const;
  void blend(int x, int y, glm::vec3 colour, float alpha);

  glm::vec2 lo_;
  glm::vec2 hi_;
  float mpp_;
  glm::ivec2 size_;
  std::vector<glm::vec3> colour_;
  std::vector<float> depth_;
};

}  // namespace fb
