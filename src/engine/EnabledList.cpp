/*
 * Keeps components in enabling order, with each one storing its own position so that removal needs
 * no search.
 */
#include "engine/EnabledList.h"

#include "engine/Component.h"

namespace fb {

void EnabledList::add(Component& c) {
  c.*slot_ = static_cast<int>(items_.size());
  items_.push_back(&c);
}

void EnabledList::remove(Component& c) {
  if (c.*slot_ < 0) return;
  items_[static_cast<std::size_t>(c.*slot_)] = nullptr;
  c.*slot_ = -1;
  ++holes_;
  closeHoles();
}

void EnabledList::closeHoles() const {
  // Starting from five entries, the third removal leaves 3 holes against 2 components, so the list
  // is compacted.
  if (walking_ > 0 || holes_ <= size()) return;
  std::size_t kept = 0;
  for (Component* c : items_) {
    if (!c) continue;
    c->*slot_ = static_cast<int>(kept);
    items_[kept++] = c;
  }
  items_.resize(kept);
  holes_ = 0;
}

}  // namespace fb
