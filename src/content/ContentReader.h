#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "content/Placement.h"

namespace fb {

class Log;

/// Reads fields of a content file and reports every problem as one error line that names the
/// file, the place in it (a level, a stop) and the field, giving a fallback so loading goes on.
class ContentReader {
 public:
  /// How far from the origin a point of the world may lie, in metres: far enough for any
  /// level, near enough that squared distances and the physics stay finite.
  static constexpr float kWorldBound = 100000.0f;
  /// The most entries a list may hold: ten times the longest shipped one. A longer list is an
  /// error, as thousands of volumes on a level would each cost the physics every frame.
  static constexpr std::size_t kMostEntries = 2000;

  ContentReader(Log& log, std::filesystem::path file) : log_(log), file_(std::move(file)) {}

  /// Parses the file; nullopt (with an error line) when it is missing or not JSON.
  std::optional<nlohmann::json> parse();

  int integer(const nlohmann::json& j, const char* field, const std::string& where, int fallback,
              bool required = true);
  float number(const nlohmann::json& j, const char* field, const std::string& where, float fallback,
               bool required = true);
  std::string text(const nlohmann::json& j, const char* field, const std::string& where,
                   const std::string& fallback, bool required = true);
  bool flag(const nlohmann::json& j, const char* field, const std::string& where, bool fallback);
  glm::vec3 vec3(const nlohmann::json& j, const char* field, const std::string& where,
                 glm::vec3 fallback, bool required = true);
  glm::vec2 vec2(const nlohmann::json& j, const char* field, const std::string& where,
                 glm::vec2 fallback, bool required = true);
  /// `position` (required), `yaw` and `model` (optional) of the object `j`.
  Placement placement(const nlohmann::json& j, const std::string& where);
  /// The optional field `model`: the name of a shipped model (`ModelName`); `fallback` when it
  /// is absent, or, with an error line, when it names none.
  std::string model(const nlohmann::json& j, const std::string& where, const std::string& fallback);
  /// The placements listed under `field`, each named "<item> <n>" in its errors.
  std::vector<Placement> placements(const nlohmann::json& j, const char* field,
                                    const std::string& where, const std::string& item);
  /// The [x, y, z] points listed under `field`.
  std::vector<glm::vec3> points(const nlohmann::json& j, const char* field,
                                const std::string& where);
  /// The array under `field`, or an empty one (with an error when required, or when it holds
  /// more than kMostEntries).
  const nlohmann::json& array(const nlohmann::json& j, const char* field, const std::string& where,
                              bool required = true);

  /// Whether `j` is a point of `size` coordinates, each within the world's bounds.
  static bool isPoint(const nlohmann::json& j, std::size_t size);

  void error(const std::string& where, const std::string& field, const std::string& problem);
  int errors() const { return errors_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  const nlohmann::json* field(const nlohmann::json& j, const char* name, const std::string& where,
                              bool required);

  Log& log_;
  std::filesystem::path file_;
  int errors_ = 0;
};

}  // namespace fb
