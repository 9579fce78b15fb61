#pragma once

#include <optional>
#include <vector>

#include "roads/LaneNeighbours.h"
#include "roads/PaintBrush.h"
#include "roads/RoadField.h"
#include "roads/RoadLook.h"
#include "roads/SampledLane.h"

namespace fb {

/// Paints the lines the lanes call for, as the look asks: solid centre lines where lanes of
/// opposite directions run side by side, dashed lines between lanes of one direction, edge lines
/// where a lane's outer side is the road's edge, stop lines across the ends of lanes under a
/// light, and zebra crossings where roads meet a junction. Lines end where their lanes do, so
/// none reaches into a junction, and no two overlap.
class LanePainter {
 public:
  struct Scene {
    const LaneGraph& graph;
    const std::vector<SampledLane>& lanes;
    const std::vector<std::vector<BesideLane>>& beside;
    const RoadField& field;
  };

  LanePainter(const Scene& scene, const RoadLook& look, float laneWidth, MeshWriter& out);

  void paint();

 private:
  using Run = std::vector<glm::vec3>;
  /// How far across the lane its paint may reach at point `i`, left and right of its line: to
  /// the line beside it, else short of the road's edge.
  struct Reach {
    float left;
    float right;
    float leftLine;  // where the line on its left runs (the centre line, a lane line, the edge)
  };

  void centreLines(std::size_t lane);
  void laneLines(std::size_t lane);
  void edgeLines(std::size_t lane);
  void stopLine(std::size_t lane);
  void crossing(std::size_t lane, bool atEnd);
  Reach reach(std::size_t lane, std::size_t i) const;
  /// The lane's points where `at` gives a point, cut where it gives none or jumps.
  template <typename At>
  std::vector<Run> runs(const SampledLane& lane, At&& at) const;
  std::vector<Run> dashes(const Run& run) const;
  /// The lane's neighbours on one side, those `keep` refuses left out.
  template <typename Keep>
  std::vector<Neighbour> besides(std::size_t lane, bool left, Keep&& keep) const;

  Scene scene_;
  RoadLook look_;
  float half_;
  PaintBrush brush_;
};

}  // namespace fb
