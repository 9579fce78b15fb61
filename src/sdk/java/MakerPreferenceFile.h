#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace fb {

class Log;

/// The store behind the maker's `AppPreferences`, separate from the game's save store: 32-bit
/// ints, floats and strings by key, changed in memory and written to its JSON file by `apply`.
/// Without a file it lives in memory only (tests). A file that cannot be read as a store is
/// moved aside (its name gains ".corrupt") with an error line, and the store starts empty.
class MakerPreferenceFile {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;
  static constexpr const char* kFileName = "korvane-prefs.json";

  MakerPreferenceFile(Log& log, std::optional<std::filesystem::path> file);

  const Value* find(std::string_view key) const;
  void put(std::string_view key, Value value);
  void remove(std::string_view key);
  void clear() { values_.clear(); }
  /// Writes every value to the file at once (a temporary file renamed over it).
  void apply();

 private:
  void load();
  void setAside(const std::string& problem);

  Log& log_;
  std::optional<std::filesystem::path> file_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace fb
