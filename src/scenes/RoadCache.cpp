/*
 * Keeps recently built roads with their footprints and hands them out as shared, read-only data. A
 * lookup compares the lane graph by address and the settings and lots by exact value; on a miss it
 * calls the given builder and stores the result.
 */
#include "scenes/RoadCache.h"

#include <algorithm>
#include <deque>

namespace fb {

namespace {
bool notPaint(Surface s) {
  return !isPaint(s);
}

bool pavement(Surface s) {
  return s == Surface::Pavement;
}

bool sameRect(const GroundRect& a, const GroundRect& b) {
  return a.position == b.position && a.yaw == b.yaw && a.size == b.size;
}
}  // namespace

// The footprints must read the member mesh, since the argument has been moved from. This relies on
// mesh being declared before them in the struct.
RoadSurfaces::RoadSurfaces(RoadMesh built)
    : mesh(std::move(built)),
      roadway(mesh, isRoadSurface),
      offLimits(mesh, notPaint),
      pavements(mesh, pavement) {}

bool RoadCache::same(const Entry& e, const LaneGraph* lanes, const RoadSettings& settings,
                     const std::vector<GroundRect>& lots) {
  return e.lanes.get() == lanes && e.settings.style == settings.style &&
         e.settings.laneWidth == settings.laneWidth && e.settings.cellSize == settings.cellSize &&
         std::equal(e.lots.begin(), e.lots.end(), lots.begin(), lots.end(), sameRect);
}

std::shared_ptr<const RoadSurfaces> RoadCache::get(const std::shared_ptr<const LaneGraph>& lanes,
                                                   const RoadSettings& settings,
                                                   const std::vector<GroundRect>& lots,
                                                   const Build& build) {
  static std::mutex guard;
  static std::deque<Entry> entries;
  // Held while building too, so two callers cannot build the same roads twice; the builder must
  // not call get itself, or it would lock up.
  std::lock_guard<std::mutex> lock(guard);
  for (const Entry& e : entries) {
    if (same(e, lanes.get(), settings, lots)) return e.surfaces;
  }
  auto surfaces = std::make_shared<const RoadSurfaces>(build());
  entries.push_back({lanes, settings, lots, surfaces});
  // Drops the entry added first, even if it was used lately. Callers still holding its surfaces
  // keep them alive.
  if (entries.size() > kScenes) entries.pop_front();
  return surfaces;
}

}  // namespace fb
