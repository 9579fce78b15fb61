#pragma once

#include <cstdint>
#include <optional>

#include "sdk/java/LinuxMemory.h"
#include "sdk/java/MemoryReading.h"

namespace fb {

class Log;

/// The memory figures behind the bridge's Java runtime and memory record: this machine's, or,
/// in test mode, figures a test or the runner's `--memory` scripted, reported exactly.
class HostMemory {
 public:
  explicit HostMemory(Log& log) : machine_(log) {}

  void script(const MemoryReading& figures) { scripted_ = figures; }

  std::int64_t availMem() { return scripted_ ? scripted_->availMem : machine_.availableRam(); }
  std::int64_t maxMemory() { return scripted_ ? scripted_->maxMemory : machine_.heapMaximum(); }
  std::int64_t totalMemory() const {
    return scripted_ ? scripted_->totalMemory : machine_.heapTotal();
  }
  std::int64_t freeMemory() const {
    return scripted_ ? scripted_->freeMemory : machine_.heapFree();
  }

 private:
  LinuxMemory machine_;
  std::optional<MemoryReading> scripted_;
};

}  // namespace fb
