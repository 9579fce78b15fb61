#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Ref.h"
#include "window/UiNode.h"

namespace fb {

class GameObject;

/// The button the keyboard or a pad is on, for a player without a mouse: Tab (or a direction)
/// moves it among the buttons a click would reach now, Enter (or the pad's A) presses it, the
/// same click a mouse makes. It lets go of a button that is no longer reachable.
class UiFocus {
 public:
  /// Onto the next reachable button in drawing order (the previous one when `back`), round.
  void next(const std::vector<UiNode>& nodes, bool back = false);
  /// Onto the nearest reachable button that way (x right, y down); the first one when nothing
  /// has the focus yet.
  void toward(const std::vector<UiNode>& nodes, glm::vec2 way);
  /// Clicks the button in focus; false when there is none to press.
  bool press(const std::vector<UiNode>& nodes);
  /// The button in focus, if it is still reachable in `nodes`.
  const GameObject* focused(const std::vector<UiNode>& nodes);

 private:
  static bool reachable(const std::vector<UiNode>& nodes, const UiNode& node);
  const UiNode* current(const std::vector<UiNode>& nodes) const;

  Ref<GameObject> focused_;
};

}  // namespace fb
