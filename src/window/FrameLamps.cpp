/*
 * Chooses the lamps that light a frame in one pass over the list: the nearest beam goes straight
 * into the beam fields, while pools go through keep, which inserts them into arrays sorted by
 * distance.
 */
#include "window/FrameLamps.h"

#include <limits>

namespace fb {

void FrameLamps::pick(const DrawList& list, const glm::vec3& eye, bool withPools) {
  beamAt = glm::vec4(0.0f);
  pools = 0;
  float nearestBeam = std::numeric_limits<float>::infinity();
  for (const LampDraw& lamp : list.lamps) {
    const glm::vec3 away = lamp.at - eye;
    // The squared distance will do, since it is only compared with others of its kind.
    const float distance = glm::dot(away, away);
    if (lamp.beam) {
      if (distance >= nearestBeam) continue;
      nearestBeam = distance;
      beamAt = glm::vec4(lamp.at, lamp.reach);
      beamDir = lamp.forward;
      beamColor = lamp.color;
    } else if (withPools) {
      keep(lamp, distance);
    }
  }
}

// Kept in order of distance: a nearer lamp pushes the farthest out.
void FrameLamps::keep(const LampDraw& lamp, float distance) {
  // i starts just past the last pool kept. When the arrays are full it moves to the last slot,
  // whose lamp is overwritten, so only a strictly nearer one gets in.
  int i = pools < kMostPools ? pools++ : kMostPools;
  if (i == kMostPools && distance >= poolDistance_[kMostPools - 1]) return;
  if (i == kMostPools) i = kMostPools - 1;
  for (; i > 0 && poolDistance_[static_cast<std::size_t>(i - 1)] > distance; --i) {
    const auto to = static_cast<std::size_t>(i);
    poolDistance_[to] = poolDistance_[to - 1];
    poolAt[to] = poolAt[to - 1];
    poolColor[to] = poolColor[to - 1];
  }
  const auto at = static_cast<std::size_t>(i);
  poolDistance_[at] = distance;
  poolAt[at] = glm::vec4(lamp.at, lamp.reach);
  poolColor[at] = lamp.color;
}

}  // namespace fb
