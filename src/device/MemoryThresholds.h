#pragma once

#include <cstdint>
#include <string_view>

#include "device/MemoryFigures.h"
#include "device/MemoryState.h"

namespace fb {
class Log;
}

namespace Korvane::Quality {

/// Where the memory states begin: free-heap fractions and available RAM in MiB below which the
/// state is `Critical` or `ApproachingLimit`. The values before parsing are the fallbacks.
struct MemoryThresholds {
  double criticalHeap = 0.2;
  std::int64_t criticalRamMB = 400;
  double nearCriticalHeap = 0.3;
  std::int64_t nearCriticalRamMB = 2500;

  /// Reads "criticalHeap,criticalRamMB,nearCriticalHeap,nearCriticalRamMB". A fraction that is
  /// not a number keeps its value silently; a RAM figure that is not a whole number, or is
  /// missing, keeps its value with an error line.
  void parse(std::string_view text, fb::Log& log);

  /// The first state whose test holds, every comparison strict: `Critical` when the free-heap
  /// fraction is below `criticalHeap`, the available RAM below the heap's headroom or below
  /// `criticalRamMB`; `ApproachingLimit` when the fraction is below `nearCriticalHeap` or the
  /// RAM below `nearCriticalRamMB`; else `OK`.
  MemoryState classify(const MemoryFigures& figures) const;
};

}  // namespace Korvane::Quality
