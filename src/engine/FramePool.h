#pragma once

#include <cstddef>

namespace fb {

/// Recycles the memory of timed-sequence frames, so that starting sequences in a steady game
/// does not go to the heap once the pool has warmed up. Main thread only.
class FramePool {
 public:
  static void* allocate(std::size_t size);
  static void release(void* p, std::size_t size) noexcept;
};

}  // namespace fb
