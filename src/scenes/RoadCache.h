#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "roads/RoadMesh.h"
#include "roads/RoadPlan.h"
#include "roads/RoadSettings.h"
#include "scenes/MeshFootprint.h"

namespace fb {

/// A scene's roads as built, with where they lie: the road itself, the road and everything
/// beside it that decor must keep off, and the pavements a lamp stands on.
struct RoadSurfaces {
  RoadMesh mesh;
  MeshFootprint roadway;
  MeshFootprint offLimits;
  MeshFootprint pavements;

  explicit RoadSurfaces(RoadMesh built);
};

/// The roads of the last few scenes, so a scene built again for its next level does not lay its
/// roads again (tens of milliseconds): found by the lanes they were built from (kept alive with
/// the entry, so no other graph can take their address), the style and the lots.
class RoadCache {
 public:
  using Build = std::function<RoadMesh()>;
  static std::shared_ptr<const RoadSurfaces> get(const std::shared_ptr<const LaneGraph>& lanes,
                                                 const RoadSettings& settings,
                                                 const std::vector<GroundRect>& lots,
                                                 const Build& build);
  /// As many scenes as the game has, so playing through them all builds each once.
  static constexpr std::size_t kScenes = 4;

 private:
  struct Entry {
    std::shared_ptr<const LaneGraph> lanes;
    RoadSettings settings;
    std::vector<GroundRect> lots;
    std::shared_ptr<const RoadSurfaces> surfaces;
  };
  static bool same(const Entry& e, const LaneGraph* lanes, const RoadSettings& settings,
                   const std::vector<GroundRect>& lots);
};

}  // namespace fb
