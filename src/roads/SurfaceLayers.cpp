/*
 * Turns a look into bands and walls, measured outwards from the road's edge at 0. outermost and
 * levels are worked out from the same lists, so a change to a band or wall carries through to
 * them.
 */
#include "roads/SurfaceLayers.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
// How far the surfaces either side of a wall reach past it: under a kerb, over its face.
constexpr float kOverlap = 0.02f;
}  // namespace

std::vector<Band> SurfaceLayers::bands(const RoadLook& look) {
  Band road;
  road.surface = look.surface;
  road.colour = look.surfaceColour;
  road.lift = look.surfaceLift;
  // Carries the road a little way under the kerb, so no gap shows at the foot of the wall at 0.
  if (look.kerbs) road.hi = kOverlap;
  std::vector<Band> bands{road};
  if (look.softEdge > 0.0f) {
    Band fringe = road;
    fringe.lo = 0.0f;
    fringe.hi = look.softEdge;
    fringe.shape = Band::Shape::Fade;
    bands.push_back(fringe);
  }
  if (look.kerbs) {
    bands.push_back(
        Band{-kOverlap, look.kerbWidth, Surface::Kerb, look.kerbColour, look.kerbHeight});
    // With a kerb of 0.3 and a pavement of 3, this runs from 0.3 to 3.32, just past the outer wall
    // at 3.3.
    bands.push_back(Band{look.kerbWidth, look.kerbWidth + look.pavementWidth + kOverlap,
                         Surface::Pavement, look.pavementColour, look.kerbHeight});
  }
  if (look.banks) {
    bands.push_back(Band{0.0f, look.bankWidth, Surface::Bank, look.bankColour, look.surfaceLift,
                         Band::Shape::Mound, look.bankHeight, 4});
  }
  return bands;
}

std::vector<Wall> SurfaceLayers::walls(const RoadLook& look) {
  if (!look.kerbs) return {};
  // The inner wall rises from the road's surface to the kerb's top, the outer one from height 0 to
  // the same top.
  return {Wall{0.0f, Surface::Kerb, look.kerbColour, look.surfaceLift, look.kerbHeight, true},
          Wall{look.kerbWidth + look.pavementWidth, Surface::Pavement, look.pavementColour, 0.0f,
               look.kerbHeight, false}};
}

float SurfaceLayers::outermost(const RoadLook& look) {
  float out = 0.0f;
  for (const Band& band : bands(look)) out = std::max(out, band.hi);
  return out;
}

std::vector<float> SurfaceLayers::levels(const RoadLook& look) {
  std::vector<float> out;
  for (const Band& band : bands(look)) {
    // A band without a finite start has no level there, so its count begins at 1.
    for (int k = std::isfinite(band.lo) ? 0 : 1; k <= band.slices; ++k)
      out.push_back(band.level(k));
  }
  for (const Wall& wall : walls(look)) out.push_back(wall.level);
  std::sort(out.begin(), out.end());
  // Bands and walls can share a level; unique drops only adjacent equals, hence the sort before
  // it.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace fb
