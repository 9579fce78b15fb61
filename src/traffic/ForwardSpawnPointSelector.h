#pragma once

#include "traffic/SpawnPointSelector.h"

namespace fb {

/// The traffic system's own selector: spreads the vehicles evenly ahead of the reference along
/// its forward direction, between the add and remove distances, facing the reference's way. On
/// roads it takes the lane point nearest to that spot that is ahead of the reference and within
/// the distances, facing along its lane; each further attempt moves the spot along the band.
class ForwardSpawnPointSelector final : public SpawnPointSelector {
 public:
  SpawnPoint select(const Transform& reference, const SpawnRequest& request) const override;

 private:
  static void onLanes(const Transform& reference, const SpawnRequest& request,
                      const glm::vec3& spot, SpawnPoint& at);
};

}  // namespace fb
