#pragma once

#include <glm/glm.hpp>

namespace fb {

/// Smooth noise on the ground from -1 to 1, changing over about one unit of `p`: the same point
/// always gives the same value.
float valueNoise(const glm::vec2& p);

}  // namespace fb
