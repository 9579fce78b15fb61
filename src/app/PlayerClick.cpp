/*
 * Sends a click to an object and names what kept its button from reacting, or tests the button and
 * the canvas groups above it without clicking.
 */
#include "app/PlayerClick.h"

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"

namespace fb {

const char* PlayerClick::click(GameObject& object) {
  const Button* button = object.getComponent<Button>();
  const char* why = !button                         ? "it has no button"
                    : !button->isActiveAndEnabled() ? "it is inactive"
                    : !button->pressable()          ? "it is not interactable"
                                                    : nullptr;
  // clickObject stands first so that the click is sent even when a reason is already known.
  if (!clickObject(object) && !why) why = "a canvas group above it lets clicks through";
  return why;
}

bool PlayerClick::reaches(const GameObject& object) {
  const Button* button = object.getComponent<Button>();
  if (!button || !button->pressable()) return false;
  // Starts at the object itself: one group that lets clicks through, there or on any ancestor, is
  // enough.
  for (const GameObject* o = &object; o; o = o->parent()) {
    const CanvasGroup* group = o->getComponent<CanvasGroup>();
    if (group && !group->blocksRaycasts) return false;
  }
  return true;
}

}  // namespace fb
