#pragma once

#include "platform/SpawnPointSelector.h"

namespace fb {

/// The traffic system's own selector: spreads the vehicles evenly ahead of the reference along
/// its forward direction, between the add and remove distances, facing the reference's way.
class ForwardSpawnPointSelector final : public SpawnPointSelector {
 public:
  SpawnPoint select(const Transform& reference, const SpawnRequest& request) const override;
};

}  // namespace fb
