#pragma once

#include <cstdint>

namespace Korvane::Quality {

/// One calculation's figures, in bytes unless named otherwise, derived from what the Java side
/// reports: the runtime's heap and the device's available RAM.
struct MemoryFigures {
  /// How much more the heap may grow: maximum − used, where used = total − free.
  std::int64_t heapHeadroom = 0;
  /// 1 − used ÷ maximum.
  double freeHeapFraction = 0.0;
  std::int64_t availableRam = 0;
  /// Whole MiB, cut toward zero.
  std::int64_t avlRamMb = 0;

  static MemoryFigures derive(std::int64_t maxMemory, std::int64_t totalMemory,
                              std::int64_t freeMemory, std::int64_t availMem);
};

}  // namespace Korvane::Quality
