/*
 * Raises a button's click only while the button and every canvas group around it accept input.
 */
#include "platform/Button.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"

namespace fb {

bool Button::pressable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Starts at the button's own object, so a group there blocks it too.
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

}  // namespace fb
