/*
 * Keeps the listeners in a list that is never edited once published, so the lock is held only to
 * copy, compare or swap its pointer. Adding and removing edit a copy and swap it in, while raising
 * walks the snapshot it loaded.
 */
#include "device/MemoryStateListeners.h"

#include <algorithm>

namespace Korvane::Quality {

std::shared_ptr<const MemoryStateListeners::List> MemoryStateListeners::load() const {
  std::lock_guard<std::mutex> hold(lock_);
  return list_;
}

bool MemoryStateListeners::compareAndSwap(std::shared_ptr<const List>& seen,
                                          std::shared_ptr<const List> next) {
  std::lock_guard<std::mutex> hold(lock_);
  if (list_ != seen) {
    seen = list_;
    return false;
  }
  // The old list leaves in `next`, a parameter that outlives the lock guard, so letting go of it
  // happens unlocked.
  list_.swap(next);
  return true;
}

template <class Edit>
void MemoryStateListeners::change(Edit edit) {
  std::shared_ptr<const List> seen = load();
  for (;;) {
    auto next = std::make_shared<List>(seen ? *seen : List{});
    edit(*next);
    // On failure `seen` is reloaded with what another thread put there, and the edit is redone.
    if (compareAndSwap(seen, std::move(next))) return;
  }
}

void MemoryStateListeners::add(const MemoryStateChanged& listener) {
  if (!listener) return;
  change([&listener](List& list) { list.push_back(listener); });
}

void MemoryStateListeners::remove(const MemoryStateChanged& listener) {
  if (!listener) return;
  change([&listener](List& list) {
    // Searches from the back: removing A from A, B, A leaves A, B.
    auto last = std::find(list.rbegin(), list.rend(), listener);
    if (last != list.rend()) list.erase(std::next(last).base());
  });
}

bool MemoryStateListeners::empty() const {
  std::shared_ptr<const List> list = load();
  return !list || list->empty();
}

void MemoryStateListeners::raise(MemoryState state, std::int64_t avlRam) const {
  std::shared_ptr<const List> list = load();
  if (!list) return;
  // No lock is held here, so a listener may add or remove listeners; the change shows from the
  // next raise.
  for (const MemoryStateChanged& listener : *list) listener(state, avlRam);
}

}  // namespace Korvane::Quality
