/*
 * Builds the road mesh from a plan: settles the settings and grid cell, samples the lanes, finds
 * junctions and neighbours, lays the paved ground into a field, then meshes that field and paints
 * the markings. The order matters. The junction search sets lane flags that the neighbour search
 * and the lane painter read, and the field has to be laid before it is meshed or consulted for
 * edge lines. Settings out of range are logged and replaced.
 */
#include "roads/RoadBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "roads/BandMesher.h"
#include "roads/BayPainter.h"
#include "roads/Junctions.h"
#include "roads/LaneNeighbours.h"
#include "roads/LanePainter.h"
#include "roads/RoadField.h"
#include "roads/SampledLane.h"
#include "roads/SurfaceLayers.h"

namespace fb {

namespace {
// How far the edge of a wobbly road changes its mind, in metres.
constexpr float kWobbleWavelength = 6.0f;
// Lanes are followed in steps of a metre, so the markings keep to their curves, or of two thirds
// of a coarser grid's cell.
constexpr float kStep = 1.0f;

// A number too long for the buffer is cut short by `snprintf`, not written past its end.
std::string metres(double m) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f m", m);
  return text;
}

// Both bounds are allowed; NaN and infinities fail.
bool inRange(float value, float lo, float hi) {
  return std::isfinite(value) && value >= lo && value <= hi;
}
}  // namespace

RoadMesh RoadBuilder::build(const RoadPlan& plan, const RoadSettings& asked, Log& log) {
  RoadSettings settings = checked(asked, log);
  RoadLook look = RoadLook::of(settings.style);
  const LaneGraph empty;
  // A plan without lanes goes on with an empty graph, so its lots and bays are still built.
  const LaneGraph& graph = plan.lanes ? *plan.lanes : empty;
  float half = 0.5f * settings.laneWidth;
  float outer = SurfaceLayers::outermost(look) + look.edgeWobble;
  float cell = cellFor(plan, settings, outer, log);

  // A cell of 0.5 m keeps the 1 m step, while one of 3 m gives steps of 2 m; the cell takes over
  // above 1.5 m.
  std::vector<SampledLane> lanes = SampledLane::of(graph, std::max(kStep, cell * 2.0f / 3.0f), log);
  std::vector<Junction> junctions = Junctions::find(graph, lanes, half);
  std::vector<std::vector<BesideLane>> beside =
      LaneNeighbours::of(graph, lanes, settings.laneWidth);
  // The field reaches two cells past the outermost level, wobble included. `cellFor` allows the
  // same margin in its estimate, so change the two together.
  RoadField field(cell, outer + 2.0f * cell);
  lay(field, lanes, beside, junctions, plan, half, log);
  if (look.edgeWobble > 0.0f) field.wobble(look.edgeWobble, kWobbleWavelength);
  field.keepOff(SurfaceLayers::levels(look));

  MeshWriter out;
  BandMesher mesher(field, out);
  for (const Band& band : SurfaceLayers::bands(look)) mesher.band(band);
  for (const Wall& wall : SurfaceLayers::walls(look)) mesher.wall(wall);
  LanePainter({graph, lanes, beside, field}, look, settings.laneWidth, out).paint();
  BayPainter bays(look, out);
  for (const Bay& bay : plan.bays) bays.paint(bay, log);
  return out.finish();
}

// Each setting is judged on its own: a bad one falls back to its default and the other stays as
// asked.
RoadSettings RoadBuilder::checked(const RoadSettings& asked, Log& log) {
  RoadSettings settings = asked;
  const RoadSettings fallback;
  if (!inRange(settings.laneWidth, 1.0f, 20.0f)) {
    log.error("roads: a lane width of " + metres(settings.laneWidth) +
              " is not from 1 m to 20 m: " + metres(fallback.laneWidth) + " instead");
    settings.laneWidth = fallback.laneWidth;
  }
  if (!inRange(settings.cellSize, 0.1f, 10.0f)) {
    log.error("roads: a grid of " + metres(settings.cellSize) +
              " is not from 0.1 m to 10 m: " + metres(fallback.cellSize) + " instead");
    settings.cellSize = fallback.cellSize;
  }
  return settings;
}

// The area the roads and what lies beside them may cover, and the cell that keeps its nodes
// within bounds.
float RoadBuilder::cellFor(const RoadPlan& plan, const RoadSettings& settings, float outermost,
                           Log& log) {
  // The breadth of ground a lane takes up, margins on both sides included. A lane 3.5 m wide with
  // an outermost of 2 m and cells of 0.5 m needs 9.5 m, so 100 m of it counts as about 1040 m2, or
  // 4161 nodes.
  double width = settings.laneWidth + 2.0 * (outermost + 2.0 * settings.cellSize);
  double area = 0.0;
  if (plan.lanes) {
    for (const Lane& lane : plan.lanes->lanes()) {
      // Overlaps between lanes are not taken off, so lanes side by side are counted in full. A
      // length that is not finite is left out, as it would spoil the sum.
      if (std::isfinite(lane.length())) area += (lane.length() + width) * width;
    }
  }
  for (const GroundRect& lot : plan.lots) {
    if (lot.valid()) area += (lot.size.x + width) * (lot.size.y + width);
  }
  double cell = settings.cellSize;
  if (area / (cell * cell) <= kMostNodes) return settings.cellSize;
  // The cell at which the area holds just `kMostNodes` nodes. Nodes go with the square of the
  // cell, so four times too many doubles it.
  cell = std::sqrt(area / kMostNodes);
  log.error("roads: " + std::to_string(static_cast<long long>(area / 1e6)) +
            " km2 of road: laid on a grid of " + metres(cell) + " instead of " +
            metres(settings.cellSize));
  return static_cast<float>(cell);
}

// Adds lanes, the ground between neighbours, junctions and lots to the field, at the heights they
// carry. `beside` must come from these same lanes, since its entries are matched to their points
// by index.
void RoadBuilder::lay(RoadField& field, const std::vector<SampledLane>& lanes,
                      const std::vector<std::vector<BesideLane>>& beside,
                      const std::vector<Junction>& junctions, const RoadPlan& plan, float half,
                      Log& log) {
  for (std::size_t l = 0; l < lanes.size(); ++l) {
    const SampledLane& lane = lanes[l];
    for (std::size_t i = 0; i + 1 < lane.points.size(); ++i) {
      field.capsule(lane.points[i], lane.points[i + 1], half);
    }
    // The ground between lanes running side by side is road too: the bus runs down the middle.
    for (std::size_t i = 0; i < beside[l].size(); ++i) {
      // A connector's list is empty, so this loop passes it by; its junction's polygon fills the
      // ground around it.
      for (const Neighbour* n : {&beside[l][i].left, &beside[l][i].right}) {
        if (n->found()) field.capsule(lane.points[i], n->point, half);
      }
    }
  }
  for (const Junction& junction : junctions) field.polygon(junction.outline, junction.y);
  for (const GroundRect& lot : plan.lots) {
    // A bad lot is logged and skipped while the rest are still laid. `cellFor` leaves it out too,
    // so it does not coarsen the grid.
    if (!lot.valid()) {
      log.error("roads: a lot needs a finite position and heading and a size above 0: not paved");
      continue;
    }
    std::array<glm::vec2, 4> corners = lot.corners();
    field.polygon(std::vector<glm::vec2>(corners.begin(), corners.end()), lot.position.y);
  }
}

}  // namespace fb
