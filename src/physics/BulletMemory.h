#pragma once

#include <cstddef>

namespace fb {

/// Where Bullet's memory comes from. Bullet makes and frees small arrays whenever two shapes
/// start or stop touching (a bus driving past a stop's volume, a kerb, a car); recycling them by
/// size keeps a running game off the heap once the first few minutes of play have warmed it up.
/// It is installed before `main`, ahead of any Bullet object.
class BulletMemory {
 public:
  /// Routes Bullet's allocations through the pool. Safe to call again.
  static void install();
  static void* allocate(std::size_t size, int alignment);
  static void release(void* p) noexcept;
  /// Blocks held for reuse (for tests and memory reports).
  static std::size_t freeBlocks();
};

}  // namespace fb
