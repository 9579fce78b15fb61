#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "window/UiNode.h"

namespace fb {

class GameObject;
class RectLayout;
class World;

/// Lays out the shown UI: every enabled canvas on an active object, sorted by its order (then
/// hierarchy order), and every active object below it, parents before children, siblings in
/// the order they were shown (`GameObject::shownAt`).
///
/// An object with a `RectLayout` goes where it says, scaled from the reference screen by the
/// smaller of the two ratios. One without goes by its parent's flow if it is an element (a
/// text, button, image or slider): stacked in a column by default, so nothing goes unseen; any
/// other object is a group and fills its parent. A text on a button fills the button.
///
/// Space an ad banner takes is kept clear: what would lie under a banner moves out of its way
/// (the rest stays where it is, so nothing a player aims at jumps when a banner comes). A panel (a
/// card: an image with no sprite, on a canvas, smaller than the screen) opened over the rest gets a
/// dimmed backdrop over the whole screen just before it.
class UiLayout {
 public:
  /// Replaces `out` with the nodes in draw order (later nodes are drawn over earlier ones);
  /// `keepClear`: the banners on the screen.
  static void build(const World& world, glm::vec2 screen, std::vector<UiNode>& out,
                    const std::vector<UiRect>& keepClear = {});
  /// Reference pixels to window pixels.
  static float scaleFor(glm::vec2 screen);

 private:
  struct Flow {
    const RectLayout* layout = nullptr;  // the parent's, for its flow settings
    glm::vec2 cursor{0.0f};
    int index = 0;
  };
  static void placeChildren(const UiNode& node, float scale, glm::vec2 screen,
                            std::vector<UiNode>& out);
  static UiRect rectOf(const GameObject& o, const UiNode& parent, Flow& flow, float scale);
  static UiRect flowed(const GameObject& o, const UiNode& parent, Flow& flow, float scale);
  static glm::vec2 defaultSize(const GameObject& o);
  static bool isCard(const GameObject& o, const UiRect& rect, glm::vec2 screen);
  static void pushAside(const UiRect& banner, glm::vec2 screen, std::vector<UiNode>& out);
};

}  // namespace fb
