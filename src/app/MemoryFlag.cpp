/*
 * Reads the flag's value in two passes: readParts splits it at the commas and files each number in
 * the slot of its name, then parse checks the three figures against each other and scales them to
 * bytes.
 */
#include "app/MemoryFlag.h"

#include <array>
#include <cstdint>
#include <limits>

#include "script/NumberParser.h"

namespace fb {

namespace {

constexpr std::int64_t kBytesPerMiB = 1048576;
// 2^43 - 1, the largest count whose product with kBytesPerMiB still fits an int64, so the
// multiplications in parse cannot overflow.
constexpr std::uint64_t kMostMiB =
    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() / kBytesPerMiB);
constexpr std::array<std::string_view, 3> kNames{"available", "heapmax", "heapused"};

// Each figure at its place in kNames; false on any unknown, repeated or bad part.
bool readParts(std::string_view value, std::array<std::optional<std::int64_t>, 3>& mib) {
  for (;;) {
    std::size_t comma = value.find(',');
    std::string_view part = value.substr(0, comma);
    std::size_t equals = part.find('=');
    std::size_t at = 0;
    while (at < kNames.size() && kNames[at] != part.substr(0, equals)) ++at;
    // `at` must be known to lie inside the array before mib[at] is read. A bare "heapmax" matches
    // its name, so only the npos test refuses it.
    if (equals == std::string_view::npos || at == kNames.size() || mib[at]) return false;
    std::optional<std::uint64_t> n = NumberParser::uint64(part.substr(equals + 1));
    if (!n || *n > kMostMiB) return false;
    mib[at] = static_cast<std::int64_t>(*n);
    if (comma == std::string_view::npos) return true;
    value.remove_prefix(comma + 1);
  }
}

}  // namespace

std::optional<MemoryReading> MemoryFlag::parse(std::string_view value, std::string& expected) {
  std::array<std::optional<std::int64_t>, 3> mib;
  bool read = readParts(value, mib);
  if (!read || !mib[0] || !mib[1] || !mib[2] || *mib[1] == 0 || *mib[2] > *mib[1]) {
    expected = std::string(kForm) + " in whole MiB, heapmax above 0 and heapused at most heapmax";
    return std::nullopt;
  }
  MemoryReading figures;
  figures.availMem = *mib[0] * kBytesPerMiB;
  figures.maxMemory = *mib[1] * kBytesPerMiB;
  figures.totalMemory = figures.maxMemory;
  // heapmax=512,heapused=200 leaves 312 MiB free; the check above keeps this from going negative.
  figures.freeMemory = (*mib[1] - *mib[2]) * kBytesPerMiB;
  return figures;
}

}  // namespace fb
