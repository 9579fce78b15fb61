#include "traffic/ForwardSpawnPointSelector.h"

#include <cmath>
#include <limits>

#include "engine/Transform.h"
#include "traffic/LaneGraph.h"

namespace fb {

namespace {
// Steps each attempt along the band by the golden ratio, so attempts never repeat a spot.
constexpr float kAttemptStep = 0.618034f;
}  // namespace

SpawnPoint ForwardSpawnPointSelector::select(const Transform& reference,
                                             const SpawnRequest& request) const {
  // Evenly inside the band, never on its edges, so a new vehicle is neither at the add distance
  // (popping up in view) nor at the remove distance (dropped again at once).
  float share = static_cast<float>(request.slot + 1) / static_cast<float>(request.slots + 1);
  share = std::fmod(share + kAttemptStep * static_cast<float>(request.attempt), 1.0f);
  float distance = request.addDistance + (request.removeDistance - request.addDistance) * share;
  SpawnPoint at{reference.position() + reference.forward() * distance, reference.rotation()};
  if (request.lanes) onLanes(reference, request, at.position, at);
  return at;
}

void ForwardSpawnPointSelector::onLanes(const Transform& reference, const SpawnRequest& request,
                                        const glm::vec3& spot, SpawnPoint& at) {
  const LaneGraph& graph = *request.lanes;
  glm::vec3 from = reference.position();
  glm::vec3 forward = reference.forward();
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < graph.lanes().size(); ++i) {
    auto lane = static_cast<int>(i);
    float offset = 0.0f;
    LanePoint p = graph.project(lane, spot, 0.0f, graph.lanes()[i].length(), offset);
    glm::vec3 point = graph.pointAt(p);
    float distance = glm::distance(point, from);
    if (offset >= best || glm::dot(point - from, forward) <= 0.0f ||
        distance < request.addDistance || distance > request.removeDistance) {
      continue;
    }
    best = offset;
    at = SpawnPoint{point, lookRotation(graph.directionAt(p)), p.lane, p.distance};
  }
}

}  // namespace fb
