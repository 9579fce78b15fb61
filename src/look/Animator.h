#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace fb {

/// An animation component: enabled or not, with triggers and boolean parameters. The window's
/// renderer plays the clips; the game only sets parameters.
class Animator : public Behaviour<Animator> {
 public:
  static ClassInfo describe() { return ClassInfo("Animator"); }

  void setTrigger(const std::string& name) {
    // Kept short: a walk trigger is set every frame while a passenger leaves the bus.
    if (fired_.size() == kKept) fired_.erase(fired_.begin());
    fired_.push_back(name);
  }
  void setBool(const std::string& name, bool value) { bools_[name] = value; }
  bool getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
  }
  /// The triggers set most recently (up to kKept), oldest first.
  const std::vector<std::string>& firedTriggers() const { return fired_; }
  static constexpr std::size_t kKept = 64;

 private:
  std::vector<std::string> fired_;
  std::map<std::string, bool> bools_;
};

}  // namespace fb
