#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "device/MemoryStateChanged.h"

namespace Korvane::Quality {

/// The memory monitor's listeners. Adding and removing may happen on any thread: each swaps in a
/// new list with a compare-and-swap, retried until no other thread changed the list in between.
/// A raise calls the list as it was when the raise began. The list pointer is read and swapped
/// under a small lock rather than through `std::atomic<std::shared_ptr>`, whose load in this
/// standard library lets go of its internal lock without a release (ThreadSanitizer rightly
/// calls that a race).
class MemoryStateListeners {
 public:
  /// Adding none does nothing.
  void add(const MemoryStateChanged& listener);
  /// Removes the last one added that is `listener`, if any.
  void remove(const MemoryStateChanged& listener);
  bool empty() const;
  void raise(MemoryState state, std::int64_t avlRam) const;

 private:
  using List = std::vector<MemoryStateChanged>;
  template <class Edit>
  void change(Edit edit);
  std::shared_ptr<const List> load() const;
  /// Puts `next` in when the list is still `seen`; otherwise `seen` becomes the list now.
  bool compareAndSwap(std::shared_ptr<const List>& seen, std::shared_ptr<const List> next);

  mutable std::mutex lock_;
  std::shared_ptr<const List> list_;
};

}  // namespace Korvane::Quality
