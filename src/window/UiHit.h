#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "window/UiNode.h"

namespace fb {

class GameObject;

/// Where a press lands on the laid-out UI, as on the phone: on the topmost shown image, button
/// or slider under it (a panel's backdrop catches a press meant for what lies beneath it), unless
/// a canvas group above that lets presses through. The press then goes to the button or slider
/// it belongs to: the object itself or its nearest ancestor with one.
class UiHit {
 public:
  /// The node a press at `at` lands on, or nullptr where it lands on nothing.
  static const UiNode* top(const std::vector<UiNode>& nodes, glm::vec2 at);
  /// The button or slider a press on `node` goes to, or nullptr (a backdrop, a picture).
  static GameObject* receiver(const UiNode& node);
  /// What a press on the middle of `object` lands on instead of it, or nullptr when the press
  /// reaches it (or it is not laid out, or nothing is there).
  static const GameObject* cover(const std::vector<UiNode>& nodes, const GameObject& object);
};

}  // namespace fb
