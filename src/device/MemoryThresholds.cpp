/*
 * Turns a comma-separated setting into four thresholds, then sorts memory readings into a state by
 * them. The text is trimmed and cut at its commas, and each part is read by position, so a bad
 * part leaves only its own field as it was. The parts are views into the caller's text, used only
 * until the parse returns.
 */
#include "device/MemoryThresholds.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace Korvane::Quality {

namespace {

std::string_view trimmed(std::string_view text) {
  const char* space = " \t\r\n";
  std::size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<std::string_view> parts(std::string_view text) {
  std::vector<std::string_view> out;
  for (;;) {
    // Empty parts are kept so later ones hold their positions: "0.2,,0.3" gives three parts, and
    // an empty text gives one empty part.
    std::size_t comma = text.find(',');
    out.push_back(trimmed(text.substr(0, comma)));
    if (comma == std::string_view::npos) return out;
    text.remove_prefix(comma + 1);
  }
}

template <class T>
std::optional<T> number(std::string_view text) {
  // from_chars takes no plus sign; a number written with one is still a number.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  T value{};
  auto read = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole part: "400MB" stops at the M and is refused, and so is "2.5"
  // when a whole number is wanted.
  if (text.empty() || read.ec != std::errc() || read.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

void readFraction(const std::vector<std::string_view>& all, std::size_t at, double& field) {
  if (at >= all.size()) return;
  if (std::optional<double> value = number<double>(all[at])) field = *value;
}

void readRam(const std::vector<std::string_view>& all, std::size_t at, std::int64_t& field,
             std::string_view text, fb::Log& log) {
  std::optional<std::int64_t> value =
      at < all.size() ? number<std::int64_t>(all[at]) : std::nullopt;
  if (value) {
    field = *value;
    return;
  }
  log.error("MemoryAdvisor: part " + std::to_string(at + 1) + " of the thresholds \"" +
            std::string(text) + "\" is not a whole number of MB; keeping " + std::to_string(field));
}

}  // namespace

void MemoryThresholds::parse(std::string_view text, fb::Log& log) {
  const std::vector<std::string_view> all = parts(trimmed(text));
  readFraction(all, 0, criticalHeap);
  readRam(all, 1, criticalRamMB, text, log);
  readFraction(all, 2, nearCriticalHeap);
  readRam(all, 3, nearCriticalRamMB, text, log);
}

MemoryState MemoryThresholds::classify(const MemoryFigures& f) const {
  // Critical goes first because a low reading can pass both tests. With the default limits, a
  // fraction of 0.25 and 3000 MB, with the headroom met, fails this test and lands in the next
  // through 0.25 < 0.3.
  if (f.freeHeapFraction < criticalHeap || f.availableRam < f.heapHeadroom ||
      f.avlRamMb < criticalRamMB) {
    return MemoryState::Critical;
  }
  if (f.freeHeapFraction < nearCriticalHeap || f.avlRamMb < nearCriticalRamMB) {
    return MemoryState::ApproachingLimit;
  }
  return MemoryState::OK;
}

}  // namespace Korvane::Quality
