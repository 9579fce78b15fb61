#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelCatalog.h"
#include "scenes/LaneClearance.h"
#include "scenes/RoadCache.h"

namespace fb {

/// One piece of decor: a model standing on the ground at `at` (x, z), turned `yaw` degrees,
/// scaled `scale` times the size it was made.
struct DecorItem {
  std::string model;
  glm::vec2 at{0.0f};
  float yaw = 0.0f;
  float scale = 1.0f;
};

/// Where a world's decor stands, from its seed: street lamps on the city's pavements and trees
/// and bushes in the gaps between its streets and buildings; forest, bushes and rocks off road;
/// snowy pines in the snow; a bench beside each bus stop. Nothing
/// stands on a road, on anything laid beside it (kerbs, pavements, banks: lamps and benches
/// excepted, which stand on pavements or beside the road), near a lane, or in a scenery solid.
/// The same world and seed always give the same decor.
class DressingPlan {
 public:
  DressingPlan(const DrivingSceneSpec& scene, const RoadSurfaces& roads);

  /// The decor of the whole world: none without a dressing seed.
  std::vector<DecorItem> world() const;
  /// The benches of one level's stops.
  std::vector<DecorItem> benches(const LevelSpec& level) const;

  /// The most pieces a world holds, so no seed or world fills a scene with objects.
  static constexpr std::size_t kMostItems = 700;
  /// How near a lane's line no piece stands: a lane's half width and a bus's overhang.
  static constexpr float kLaneClearance = 2.5f;

 private:
  struct Scatter {
    float cell;       // one chance a cell of this size
    float chance;     // that the cell holds a piece
    float clearance;  // from the lanes
    float room;       // from the roads' surfaces and the solids
  };
  void lamps(std::vector<DecorItem>& out) const;
  void scatter(std::vector<DecorItem>& out, const Scatter& how) const;
  std::string pick(glm::vec2 at) const;
  std::optional<DecorItem> benchBeside(const StopSpec& stop) const;
  bool inSolid(glm::vec2 p, float margin) const;
  glm::vec4 area() const;

  const DrivingSceneSpec& scene_;
  const RoadSurfaces& roads_;
  LaneClearance lanes_;
  std::uint32_t seed_;
};

}  // namespace fb
