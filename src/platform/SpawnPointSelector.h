#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fb {

class Transform;

/// Where and facing which way the traffic adds a vehicle.
struct SpawnPoint {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// What the traffic asks for: the place of the `slot`-th of the `slots` vehicles it keeps, no
/// nearer to the reference than `addDistance` and no farther than `removeDistance`.
struct SpawnRequest {
  int slot = 0;
  int slots = 1;
  float addDistance = 0.0f;
  float removeDistance = 0.0f;
};

/// Chooses where the traffic adds its vehicles around the reference (the player's vehicle). The
/// traffic package brings its own; a game may plug in another.
class SpawnPointSelector {
 public:
  virtual ~SpawnPointSelector() = default;
  virtual SpawnPoint select(const Transform& reference, const SpawnRequest& request) const = 0;
};

}  // namespace fb
