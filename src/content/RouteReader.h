#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/LevelCatalog.h"

namespace fb {

class ContentReader;

/// Reads what a level places along its route besides its stops: tolls, stations, checkpoints
/// with their crash zones, inspections, pick-ups, moving props, land mines, traffic and props.
class RouteReader {
 public:
  static RouteSpec read(ContentReader& in, const nlohmann::json& level, const std::string& where);
  /// The bodies listed under `field`; with `kinds`, each names what it is.
  static std::vector<BodySpec> bodies(ContentReader& in, const nlohmann::json& j, const char* field,
                                      const std::string& where, const std::string& item,
                                      bool kinds);

 private:
  /// Drops a coin or diamond whose volume would touch one before it.
  static void keepPickUpsApart(ContentReader& in, RouteSpec& route, const std::string& where);
  static std::vector<CheckpointSpec> checkpoints(ContentReader& in, const nlohmann::json& level,
                                                 const std::string& where);
  static BodySpec body(ContentReader& in, const nlohmann::json& j, const std::string& where,
                       bool kind);
};

}  // namespace fb
