#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "content/LevelSky.h"

namespace fb {

class ContentReader;

/// Reads a level's `time` ("day", "morning", "dusk" or "night") and `weather` ("clear", "rain",
/// "snow" or "fog"). A missing one is a clear day's; a bad one is an error line and the same.
class SkyReader {
 public:
  static LevelSky read(ContentReader& in, const nlohmann::json& j, const std::string& where);
};

}  // namespace fb
