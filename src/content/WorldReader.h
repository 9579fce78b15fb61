#pragma once

#include <nlohmann/json.hpp>

#include "content/WorldSpec.h"

namespace fb {

class ContentReader;

/// Reads a level file's `world`: the ground, the scenery, the grip and the fog. A broken hill,
/// corridor or scenery entry is dropped with an error line naming it and its field; a ground
/// that cannot be built is flat, a bad grip is a dry road's and a bad fog is none.
class WorldReader {
 public:
  static WorldSpec read(ContentReader& in, const nlohmann::json& j);

  /// The most grid points along either side of a hilly ground.
  static constexpr float kMostGridPoints = 1024.0f;

 private:
  static GroundSpec ground(ContentReader& in, const nlohmann::json& j);
  static void hills(ContentReader& in, const nlohmann::json& j, GroundSpec& ground);
  static void corridors(ContentReader& in, const nlohmann::json& j, GroundSpec& ground);
  static std::vector<ScenerySpec> scenery(ContentReader& in, const nlohmann::json& j);
  static float grip(ContentReader& in, const nlohmann::json& j);
  static std::optional<FogSpec> fog(ContentReader& in, const nlohmann::json& j);
};

}  // namespace fb
