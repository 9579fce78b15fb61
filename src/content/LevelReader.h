#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "content/LevelCatalog.h"

namespace fb {

class ContentReader;

/// Reads one level of a level file: its task text, reward, start, stops with their waiting
/// passengers, route events, the parking extras and its time of day and weather.
class LevelReader {
 public:
  /// The most coins a level may pay: many times any shipped reward, far from the balance's limit.
  static constexpr int kMostReward = 100000;
  /// The longest par a level may ask for: an hour, far above any route's drive.
  static constexpr float kLongestPar = 3600.0f;

  static LevelSpec read(ContentReader& in, const nlohmann::json& j, const std::string& where);

 private:
  /// The level's par: none when missing; anything but seconds above 0 up to an hour is an error
  /// line and none.
  static float readPar(ContentReader& in, const nlohmann::json& j, const std::string& where);
  static StopSpec readStop(ContentReader& in, const nlohmann::json& j, const std::string& where);
  static BaySpec readBay(ContentReader& in, const nlohmann::json& j, const std::string& where);
  /// The placement held by the object under `field`.
  static Placement placementField(ContentReader& in, const nlohmann::json& j, const char* field,
                                  const std::string& where);
};

}  // namespace fb
