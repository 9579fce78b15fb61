/*
 * Decides whether a click or press gets past the canvas groups around an object, then passes it
 * on.
 */
#include "ui/Button.h"

#include "engine/GameObject.h"
#include "ui/CanvasGroup.h"
#include "ui/ClickHeard.h"

namespace fb {

bool Button::pressable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // The walk starts at the button's own object, so a group on it counts too.
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    const CanvasGroup* group = o->getComponent<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return true;
}

bool Button::press() {
  if (!pressable()) return false;
  onClick.raise();
  return true;
}

// True means only that the click arrived: a button that isn't pressable still gets it and does
// nothing.
bool clickObject(GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  for (const GameObject* o = &object; o; o = o->parent()) {
    const CanvasGroup* group = o->getComponent<CanvasGroup>();
    if (group && !group->blocksRaycasts) return false;
  }
  ClickHeard::heard(object);
  const auto& components = object.components();
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->onPointerClick();
  return true;
}

}  // namespace fb
