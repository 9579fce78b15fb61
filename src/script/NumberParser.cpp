/*
 * Reads numbers with std::from_chars, which ignores the locale, and turns every failure into
 * nullopt. real32() builds on real(), which builds on whole(), each adding a range check.
 */
#include "script/NumberParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace fb {

namespace {
template <class T>
std::optional<T> whole(std::string_view text) {
  // from_chars skips no sign, so "+5" is accepted here as people write it.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // "5x" stops before end, and a value too big for T sets ec.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}
}  // namespace

std::optional<std::int32_t> NumberParser::int32(std::string_view text) {
  return whole<std::int32_t>(text);
}

std::optional<std::uint64_t> NumberParser::uint64(std::string_view text) {
  return whole<std::uint64_t>(text);
}

std::optional<double> NumberParser::real(std::string_view text) {
  std::optional<double> value = whole<double>(text);
  // from_chars accepts "inf" and "nan" as doubles.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<float> NumberParser::real32(std::string_view text) {
  // Read as a double first, so 1e39 is refused before the cast.
  std::optional<double> value = real(text);
  if (!value || std::abs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace fb
