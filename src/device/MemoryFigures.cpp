/*
 * Turns raw byte counts into memory figures by plain arithmetic.
 */
#include "device/MemoryFigures.h"

namespace Korvane::Quality {

namespace {
constexpr std::int64_t kBytesPerMiB = 1048576;
}

MemoryFigures MemoryFigures::derive(std::int64_t maxMemory, std::int64_t totalMemory,
                                    std::int64_t freeMemory, std::int64_t availMem) {
  const std::int64_t heapUsed = totalMemory - freeMemory;
  MemoryFigures f;
  f.heapHeadroom = maxMemory - heapUsed;
  // With a maximum of 512 MiB, 200 total and 50 free, 150 are used: headroom 362, fraction about
  // 0.707.
  f.freeHeapFraction = 1.0 - static_cast<double>(heapUsed) / static_cast<double>(maxMemory);
  f.availableRam = availMem;
  f.avlRamMb = availMem / kBytesPerMiB;
  return f;
}

}  // namespace Korvane::Quality
