#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace fb {

/// The game's static members (published instances, the play state, shared counters), once per
/// running game: a new game starts with fresh ones, and they outlive scene loads.
class Statics {
 public:
  template <class T>
  T& get() {
    auto it = values_.find(std::type_index(typeid(T)));
    if (it == values_.end()) {
      it = values_.emplace(std::type_index(typeid(T)), std::make_shared<T>()).first;
    }
    return *static_cast<T*>(it->second.get());
  }
  void clear() { values_.clear(); }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
};

}  // namespace fb
