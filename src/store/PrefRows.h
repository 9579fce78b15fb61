#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fb {

class Log;
class SqliteFile;

/// The rows of a save store's `prefs` table as read back, with every row that fails its checks
/// set apart: a key must be printable text and a value must have the type its row names. Damage
/// the integrity check cannot see (a file cut short by a byte, say) shows up here.
struct PrefRows {
  using Value = std::variant<std::int32_t, float, std::string>;
  // The type column holds the index of the value's alternative in Value.
  static constexpr std::int64_t kIntType = 0;
  static constexpr std::int64_t kFloatType = 1;
  static constexpr std::int64_t kStringType = 2;

  std::map<std::string, Value, std::less<>> values;
  /// The keys of the damaged rows, as stored.
  std::vector<std::string> damaged;
  /// False when reading stopped at an error before the last row.
  bool complete = true;

  /// Reads every row of `file`, with an error line to `log` for each damaged one.
  static PrefRows read(SqliteFile& file, Log& log);
  bool intact() const { return complete && damaged.empty(); }
  /// `key` as a log line can show it: bytes that are not printable become \xNN.
  static std::string shown(std::string_view key);
  /// Whether `key` is text a game would write: UTF-8 without control characters.
  static bool printable(std::string_view key);
};

}  // namespace fb
