/*
 * Loads the prefs table in one pass, sorting rows into usable values and damaged keys. Each row
 * has its key checked first, then its value decoded by comparing the type number in the row with
 * the kind of value SQLite really holds. A bad row is set aside and the loop goes on; an error of
 * the query itself ends it and clears the complete flag.
 */
#include "store/PrefRows.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/Log.h"
#include "store/SqliteFile.h"

namespace fb {

namespace {

constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";

// The length of the UTF-8 sequence that starts with `lead`, or 0 when none does.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xc0 and 0xc1 could only begin overlong forms of ASCII, and leads above 0xf4 would pass
  // U+10FFFF, so they get 0.
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

// Checks the bytes after the lead, bounds first: a key ending in a lone 0xc3 needs two bytes, has
// one, and fails.
bool continues(std::string_view text, std::size_t at, std::size_t length) {
  if (at + length > text.size()) return false;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xc0) != 0x80) return false;
  }
  return true;
}

// SQLite integers have 64 bits: 2147483648 gives none here instead of wrapping to a negative
// number.
std::optional<std::int32_t> wholeNumber(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<PrefRows::Value> decode(const SqliteFile::Query& row) {
  if (row.type(1) != SqliteFile::Column::Integer) return std::nullopt;
  const std::int64_t type = row.integer(1);
  const SqliteFile::Column column = row.type(2);
  if (type == PrefRows::kIntType && column == SqliteFile::Column::Integer) {
    if (auto value = wholeNumber(row.integer(2))) return *value;
    return std::nullopt;
  }
  if (type == PrefRows::kFloatType && column == SqliteFile::Column::Real) {
    const double value = row.real(2);
    // A finite value too large for a float, such as 1e39, is refused because converting it is
    // undefined; infinities pass and stay infinite.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(value);
  }
  if (type == PrefRows::kStringType && column == SqliteFile::Column::Text) {
    return std::string(row.text(2));
  }
  return std::nullopt;
}

}  // namespace

PrefRows PrefRows::read(SqliteFile& file, Log& log) {
  PrefRows rows;
  auto query = file.query(kSelectAll);
  while (query.next()) {
    const bool textKey = query.type(0) == SqliteFile::Column::Text;  // before text() converts it
    std::string key(query.text(0));
    if (!textKey || !printable(key)) {
      log.error("PrefStore: skipped a saved row whose key \"" + shown(key) + "\" is damaged");
      rows.damaged.push_back(std::move(key));
    } else if (auto value = decode(query)) {
      rows.values.emplace(std::move(key), std::move(*value));
    } else {
      log.error("PrefStore: skipped the saved value of \"" + key +
                "\" (unknown type or unreadable value)");
      rows.damaged.push_back(std::move(key));
    }
  }
  // next() also returns false on an error, so this tells a failure from the end; rows read before
  // it are kept.
  if (query.failed()) {
    rows.complete = false;
    log.error("PrefStore: could not read every saved value (" + file.lastError() + ")");
  }
  return rows;
}

bool PrefRows::printable(std::string_view key) {
  for (std::size_t at = 0; at < key.size();) {
    const auto lead = static_cast<unsigned char>(key[at]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || !continues(key, at, length)) return false;
    if (lead < 0x20 || lead == 0x7f) return false;
    at += length;
  }
  return true;
}

std::string PrefRows::shown(std::string_view key) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (const char c : key) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is escaped too, so a \x in the result can only start an escaped byte: a
    // newline shows as \x0a.
    if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
      text += c;
    } else {
      text += "\\x";
      text += kHex[byte >> 4];
      text += kHex[byte & 0xf];
    }
  }
  return text;
}

}  // namespace fb
