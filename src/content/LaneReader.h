#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "traffic/LaneGraph.h"

namespace fb {

class ContentReader;

/// Reads the "roads" of a level file into the lanes the traffic drives: every problem is an
/// error line naming the file, the lane or light and the field, and only what is broken is
/// dropped (a lane missing its name, points or speed; a link to a lane that does not exist or
/// starts away from the lane's end; a light with fewer than two phases; a name in a phase that
/// is no lane or is under a light already). No lanes gives none (null).
class LaneReader {
 public:
  static std::shared_ptr<const LaneGraph> read(ContentReader& in, const nlohmann::json& roads);

 private:
  static std::vector<int> lanes(ContentReader& in, const nlohmann::json& list, LaneGraph& graph);
  static void links(ContentReader& in, const nlohmann::json& list, const std::vector<int>& added,
                    LaneGraph& graph);
  static void lights(ContentReader& in, const nlohmann::json& list, LaneGraph& graph);
};

}  // namespace fb
