#pragma once

#include <nlohmann/json.hpp>

#include "content/WorldSpec.h"

namespace fb {

class ContentReader;

/// Reads a level file's `world`: its style, the ground, the scenery, the grip, the sky, the fog
/// and the dressing's seed. A broken hill, corridor or scenery entry is dropped with an error
/// line naming it and its field; a ground that cannot be built is flat, a bad style is City's, a
/// bad colour the default, a bad grip is a dry road's, a bad fog is none and a bad seed is 1.
class WorldReader {
 public:
  static WorldSpec read(ContentReader& in, const nlohmann::json& j);

  /// The most grid points along either side of a hilly ground.
  static constexpr float kMostGridPoints = 1024.0f;

 private:
  static WorldStyle style(ContentReader& in, const nlohmann::json& j);
  /// A colour of linear shares; `fallback` when it is missing or out of range.
  static std::optional<glm::vec3> colour(ContentReader& in, const nlohmann::json& j,
                                         const char* field, const std::string& where,
                                         std::optional<glm::vec3> fallback);
  static GroundSpec ground(ContentReader& in, const nlohmann::json& j);
  static void hills(ContentReader& in, const nlohmann::json& j, GroundSpec& ground);
  static void corridors(ContentReader& in, const nlohmann::json& j, GroundSpec& ground);
  static std::vector<ScenerySpec> scenery(ContentReader& in, const nlohmann::json& j);
  static float grip(ContentReader& in, const nlohmann::json& j);
  static std::optional<std::uint32_t> dressingSeed(ContentReader& in, const nlohmann::json& j);
  static std::optional<FogSpec> fog(ContentReader& in, const nlohmann::json& j);
};

}  // namespace fb
