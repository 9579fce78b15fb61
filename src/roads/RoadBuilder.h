#pragma once

#include "roads/RoadMesh.h"
#include "roads/RoadPlan.h"
#include "roads/RoadSettings.h"

namespace fb {

class Log;
class RoadField;
struct Junction;
struct SampledLane;
struct BesideLane;

/// Builds the mesh of a scene's roads once, at load: the same plan and settings always give the
/// same mesh. The road is every lane's ribbon, the ground between lanes running side by side,
/// every junction's area and every lot, merged into one surface laid on a grid; markings follow
/// the lanes. Bad input (a lane or lot that is not finite, settings out of range) is an error
/// line each and is left out or replaced by the default; nothing throws.
class RoadBuilder {
 public:
  static RoadMesh build(const RoadPlan& plan, const RoadSettings& settings, Log& log);

  /// At most about this many grid nodes (the mesh has one or two vertices a node): roads spread
  /// wider are laid on a coarser grid, so no plan takes long or much memory.
  static constexpr double kMostNodes = 2.0e5;

 private:
  static RoadSettings checked(const RoadSettings& settings, Log& log);
  static float cellFor(const RoadPlan& plan, const RoadSettings& settings, float outermost,
                       Log& log);
  static void lay(RoadField& field, const std::vector<SampledLane>& lanes,
                  const std::vector<std::vector<BesideLane>>& beside,
                  const std::vector<Junction>& junctions, const RoadPlan& plan, float half,
                  Log& log);
};

}  // namespace fb
