#pragma once

#include <cstdint>

namespace fb {

/// The memory figures the Java side reports, in bytes: the device's available RAM (the memory
/// record's `availMem`) and the runtime's heap (`maxMemory`, `totalMemory`, `freeMemory`).
struct MemoryReading {
  std::int64_t availMem = 0;
  std::int64_t maxMemory = 0;
  std::int64_t totalMemory = 0;
  std::int64_t freeMemory = 0;
};

}  // namespace fb
