#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace fb {

/// The points of a line that matter: those further than `tolerance` metres (on the ground) from
/// the straight line between the points kept either side of them (Douglas-Peucker). The ends
/// are always kept, so a straight run of many steps becomes its two ends.
std::vector<std::size_t> keptPoints(const std::vector<glm::vec2>& line, float tolerance);

}  // namespace fb
