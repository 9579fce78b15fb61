#pragma once

#include <string>
#include <vector>

#include "window/KeyBindings.h"

namespace fb {

class World;

/// Puts the player's own keys into a text the game wrote with the actions' store names in
/// braces ("{throttle} to drive"), so that what a screen says to press is what presses it after
/// any rebinding: "Up or W to drive".
class KeyNames {
 public:
  explicit KeyNames(std::vector<std::string> textNames) : textNames_(std::move(textNames)) {}

  /// Fills the braces of the texts of those names, each time the game writes them anew: a
  /// filled text has none left.
  void fill(World& world, const KeyBindings& keys) const;
  /// `pattern` with each `{action}` its keys ("Up or W"); an unknown name stays as it is.
  static std::string filled(const std::string& pattern, const KeyBindings& keys);

 private:
  std::vector<std::string> textNames_;
};

}  // namespace fb
