#include "platform/ForwardSpawnPointSelector.h"

#include "platform/Transform.h"

namespace fb {

SpawnPoint ForwardSpawnPointSelector::select(const Transform& reference,
                                             const SpawnRequest& request) const {
  // Evenly inside the band, never on its edges, so a new vehicle is neither at the add distance
  // (popping up in view) nor at the remove distance (dropped again at once).
  float share = static_cast<float>(request.slot + 1) / static_cast<float>(request.slots + 1);
  float distance = request.addDistance + (request.removeDistance - request.addDistance) * share;
  return SpawnPoint{reference.position() + reference.forward() * distance, reference.rotation()};
}

}  // namespace fb
