#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Ref.h"

namespace fb {

/// A UI event's listeners: operations bound by name to a target component (as a scene binds a
/// button to `ChangeControls`), or plain callbacks added by code. A listener whose target was
/// destroyed is skipped; one whose operation cannot take its argument is never bound.
template <class... Args>
class Listeners {
 public:
  /// Binds `target`'s operation `name` with `arg`; an error line and false when the class has no
  /// such operation or it takes another argument.
  bool bind(Component& target, const std::string& name, OpArg arg = {}) {
    std::string error;
    std::optional<OpCall> call = target.classInfo().call(name, std::move(arg), error);
    if (!call) {
      Engine::current().log().error("a listener is not bound: " + error);
      return false;
    }
    bound_.push_back(Bound{Ref<Component>(&target), std::move(*call)});
    return true;
  }
  void add(std::function<void(Args...)> fn) { added_.push_back(std::move(fn)); }
  void removeAdded() { added_.clear(); }
  std::size_t size() const { return bound_.size() + added_.size(); }

  void raise(Args... args) const {
    // Copies: a listener may rebind the button it is raised from.
    auto bound = bound_;
    auto added = added_;
    for (const Bound& b : bound) {
      if (Component* c = b.target.get()) b.call.run(*c);
    }
    for (const auto& fn : added) fn(args...);
  }

 private:
  struct Bound {
    Ref<Component> target;
    OpCall call;
  };
  std::vector<Bound> bound_;
  std::vector<std::function<void(Args...)>> added_;
};

}  // namespace fb
