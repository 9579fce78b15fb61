#pragma once

#include <cstddef>
#include <vector>

namespace fb {

class ClassInfo;
class Component;

/// Enabled components on active objects, in the order they were enabled, each knowing its place
/// through a slot of its own (`slot`): the World keeps its per-frame and physics-step lists so,
/// and one for each class whose `describe()` marks it `listed()` (`of`), so a reader of all of
/// them every frame (the window draws every look and collider) walks these, not every object.
///
/// A component enabled during a walk is walked from the next one; one disabled before its turn
/// is skipped. A disabled one leaves a hole, closed once holes outnumber the components (never
/// during a walk): adding and removing take constant time, and nothing is allocated while no
/// component of the class is enabled or disabled.
class EnabledList {
 public:
  explicit EnabledList(int Component::*slot, const ClassInfo* of = nullptr)
      : slot_(slot), of_(of) {}

  /// The class listed, or nullptr for a list of another kind.
  const ClassInfo* of() const { return of_; }
  void add(Component& c);
  void remove(Component& c);
  std::size_t size() const { return items_.size() - holes_; }

  template <class Fn>
  void each(Fn&& fn) const {
    ++walking_;
    const std::size_t n = items_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (Component* c = items_[i]) fn(*c);
    }
    --walking_;
    closeHoles();
  }

 private:
  // Walks only read the list; closing holes after one is tidying, not a change of what it holds.
  void closeHoles() const;

  int Component::*slot_;
  const ClassInfo* of_;
  mutable std::vector<Component*> items_;
  mutable std::size_t holes_ = 0;
  mutable int walking_ = 0;
};

}  // namespace fb
