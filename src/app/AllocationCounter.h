#pragma once

#include <atomic>
#include <cstdint>

namespace fb {

/// Heap allocations this process has made, as the game's executable counts them: it replaces
/// the global `operator new` (`CountingNew.cpp`, linked into `farebox` alone, so the libraries
/// and their tests keep the standard one) with one that calls `note` first. A program without
/// that replacement counts nothing, and says so through `counting`.
class AllocationCounter {
 public:
  /// One allocation: a relaxed add, so the count costs an allocation next to nothing.
  static void note() { count_.fetch_add(1, std::memory_order_relaxed); }
  static std::uint64_t count() { return count_.load(std::memory_order_relaxed); }
  /// Whether `note` is called for every allocation (the replacement is linked in).
  static bool counting() { return counting_.load(std::memory_order_relaxed); }
  /// Called once by the replacement, before `main`.
  static bool markCounting() {
    counting_.store(true, std::memory_order_relaxed);
    return true;
  }

 private:
  static inline std::atomic<std::uint64_t> count_{0};
  static inline std::atomic<bool> counting_{false};
};

}  // namespace fb
