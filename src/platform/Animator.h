#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace fb {

/// An animation component: enabled or not, with triggers and boolean parameters. The window's
/// renderer plays the clips; the game only sets parameters.
class Animator : public Behaviour<Animator> {
 public:
  static ClassInfo describe() { return ClassInfo("Animator"); }

  void setTrigger(const std::string& name) { fired_.push_back(name); }
  void setBool(const std::string& name, bool value) { bools_[name] = value; }
  bool getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
  }
  /// Every trigger set so far, in order.
  const std::vector<std::string>& firedTriggers() const { return fired_; }

 private:
  std::vector<std::string> fired_;
  std::map<std::string, bool> bools_;
};

}  // namespace fb
