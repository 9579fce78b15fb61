#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Ref.h"
#include "window/UiNode.h"

namespace fb {

class GameObject;

/// The mouse (or a finger) on the laid-out UI. A button is clicked when the pointer goes down
/// and up on it, and the click takes the same way a script's `click` does (`clickObject`): the
/// game cannot tell them apart. A slider follows the pointer from the press until the release.
/// The press goes where it lands (`UiHit`): a button covered by another panel takes none.
class UiPointer {
 public:
  void press(const std::vector<UiNode>& nodes, glm::vec2 at);
  void move(const std::vector<UiNode>& nodes, glm::vec2 at);
  /// The object clicked, if the release ended a click.
  GameObject* release(const std::vector<UiNode>& nodes, glm::vec2 at);
  /// What the pointer went down on and has not let go of yet, if anything.
  const GameObject* pressed() const { return pressed_.get(); }
  /// Where the pointer was last seen.
  glm::vec2 at() const { return at_; }
  /// No canvas group above `o` lets the pointer through or greys it out.
  static bool reaches(const GameObject& o);

 private:
  static const UiNode* hit(const std::vector<UiNode>& nodes, glm::vec2 at);
  static const UiNode* find(const std::vector<UiNode>& nodes, const GameObject* object);
  static void slide(const UiNode& node, glm::vec2 at);

  Ref<GameObject> pressed_;
  glm::vec2 at_{-1.0f};
};

}  // namespace fb
