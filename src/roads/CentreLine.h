#pragma once

#include <optional>
#include <vector>

#include "roads/LaneNeighbours.h"
#include "roads/SampledLane.h"

namespace fb {

/// Where the line between a lane and the lanes beside it on one side runs, point by point
/// (none where there is no lane beside): midway between them, except where one of them swings
/// out round a stop and back, the two further apart (or nearer) than along the rest of their
/// way. There the line keeps its usual distance from the lane that holds its course, as a real
/// road's line does past a bus bay.
std::vector<std::optional<glm::vec3>> centreLine(const SampledLane& lane,
                                                 const std::vector<Neighbour>& beside);

}  // namespace fb
