#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fb {

class LaneGraph;
class Transform;

/// Where and facing which way the traffic adds a vehicle. On roads, `lane` and `distance` (metres
/// along it) say where on them; a point with no lane (-1) goes to the lane point nearest to
/// `position`, facing along that lane.
struct SpawnPoint {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  int lane = -1;
  float distance = 0.0f;
};

/// What the traffic asks for: the place of the `slot`-th of the `slots` vehicles it keeps, no
/// nearer to the reference than `addDistance` and no farther than `removeDistance`, on `lanes`
/// when the scene has roads. When the point given is taken, the traffic asks again in the same
/// step with the next `attempt`, which should give another point.
struct SpawnRequest {
  int slot = 0;
  int slots = 1;
  float addDistance = 0.0f;
  float removeDistance = 0.0f;
  const LaneGraph* lanes = nullptr;
  int attempt = 0;
};

/// Chooses where the traffic adds its vehicles around the reference (the player's vehicle). The
/// traffic package brings its own; a game may plug in another.
class SpawnPointSelector {
 public:
  virtual ~SpawnPointSelector() = default;
  virtual SpawnPoint select(const Transform& reference, const SpawnRequest& request) const = 0;
};

}  // namespace fb
