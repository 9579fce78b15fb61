#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fb {

/// What a collision start carries, captured when it was raised.
struct Collision {
  Ref<GameObject> other;
  std::vector<glm::vec3> contacts;
};

}  // namespace fb
