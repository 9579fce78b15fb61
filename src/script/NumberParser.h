#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fb {

/// Reads numbers from script words and flag values: the whole word must be the number, so "5x",
/// "" or "1e999" is rejected rather than read as far as it goes.
class NumberParser {
 public:
  static std::optional<std::int32_t> int32(std::string_view text);
  static std::optional<std::uint64_t> uint64(std::string_view text);
  /// A finite number; NaN and infinities are rejected.
  static std::optional<double> real(std::string_view text);
  /// A finite number that also fits a float.
  static std::optional<float> real32(std::string_view text);
};

}  // namespace fb
