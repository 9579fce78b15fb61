#include "window/UiPointer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Slider.h"
#include "window/UiHit.h"

namespace fb {

bool UiPointer::reaches(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent()) {
    const CanvasGroup* group = p->getComponent<CanvasGroup>();
    if (group && (!group->interactable || !group->blocksRaycasts)) return false;
  }
  return true;
}

void UiPointer::press(const std::vector<UiNode>& nodes, glm::vec2 at) {
  at_ = at;
  const UiNode* node = hit(nodes, at);
  pressed_ = Ref<GameObject>(node ? node->object : nullptr);
  if (node) slide(*node, at);
}

void UiPointer::move(const std::vector<UiNode>& nodes, glm::vec2 at) {
  at_ = at;
  if (const UiNode* node = find(nodes, pressed_.get())) slide(*node, at);
}

GameObject* UiPointer::release(const std::vector<UiNode>& nodes, glm::vec2 at) {
  GameObject* pressed = pressed_.get();
  pressed_ = Ref<GameObject>();
  const UiNode* node = hit(nodes, at);
  if (!pressed || !node || node->object != pressed || !pressed->getComponent<Button>()) {
    return nullptr;
  }
  clickObject(*pressed);
  return pressed;
}

// What the press lands on decides: a button under another panel's backdrop is out of reach.
const UiNode* UiPointer::hit(const std::vector<UiNode>& nodes, glm::vec2 at) {
  const UiNode* top = UiHit::top(nodes, at);
  return top ? find(nodes, UiHit::receiver(*top)) : nullptr;
}

const UiNode* UiPointer::find(const std::vector<UiNode>& nodes, const GameObject* object) {
  if (!object) return nullptr;
  auto it = std::find_if(nodes.begin(), nodes.end(),
                         [object](const UiNode& n) { return n.object == object; });
  return it == nodes.end() ? nullptr : &*it;
}

// The value the pointer's place across the slider stands for, set as the game's own code
// would set it: the slider raises its listeners when the value changes.
void UiPointer::slide(const UiNode& node, glm::vec2 at) {
  Slider* slider = node.object->getComponent<Slider>();
  if (!slider || !slider->interactable || !slider->isActiveAndEnabled()) return;
  if (!reaches(*node.object) || node.rect.size.x <= 0.0f) return;
  float t = std::clamp((at.x - node.rect.min.x) / node.rect.size.x, 0.0f, 1.0f);
  slider->setValue(slider->minValue + t * (slider->maxValue - slider->minValue));
}

}  // namespace fb
