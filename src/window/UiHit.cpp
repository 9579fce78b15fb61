/*
 * Finds what a press at a point lands on and which button or slider receives it. `top` picks the
 * node, `receiver` climbs from it to the taker, and `cover` runs both on an object's middle to see
 * whether another object gets the press.
 */
#include "window/UiHit.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Slider.h"

namespace fb {

namespace {
bool takesPresses(const GameObject& o) {
  return o.getComponent<Button>() || o.getComponent<Slider>();
}

// Texts are read, not pressed: a caption or a label never hides what it lies on.
bool catchesPresses(const GameObject& o) {
  if (!takesPresses(o) && !o.getComponent<Image>()) return false;
  for (const GameObject* p = &o; p; p = p->parent()) {
    const CanvasGroup* group = p->getComponent<CanvasGroup>();
    if (group && !group->blocksRaycasts) return false;
  }
  return true;
}
}  // namespace

const UiNode* UiHit::top(const std::vector<UiNode>& nodes, glm::vec2 at) {
  // Later nodes are drawn over earlier ones, so the first match from the end is the topmost.
  auto top = std::find_if(nodes.rbegin(), nodes.rend(), [at](const UiNode& n) {
    return n.rect.contains(at) && catchesPresses(*n.object);
  });
  return top == nodes.rend() ? nullptr : &*top;
}

GameObject* UiHit::receiver(const UiNode& node) {
  for (GameObject* o = node.object; o; o = o->parent()) {
    if (takesPresses(*o)) return o;
  }
  return nullptr;
}

const GameObject* UiHit::cover(const std::vector<UiNode>& nodes, const GameObject& object) {
  auto own = std::find_if(nodes.begin(), nodes.end(),
                          [&object](const UiNode& n) { return n.object == &object; });
  if (own == nodes.end()) return nullptr;
  const UiNode* hit = top(nodes, own->rect.min + 0.5f * own->rect.size);
  // Comparing receivers, not nodes, keeps a button's own child picture from counting as its cover.
  if (!hit || receiver(*hit) == &object) return nullptr;
  return hit->object;
}

}  // namespace fb
