#include "script/PlayerClick.h"

#include <vector>

#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/RectLayout.h"
#include "window/UiHit.h"
#include "window/UiLayout.h"

namespace fb {

std::string PlayerClick::click(GameObject& object) {
  const Button* button = object.getComponent<Button>();
  std::string why = !button                         ? "it has no button"
                    : !button->isActiveAndEnabled() ? "it is inactive"
                    : !button->pressable()          ? "it is not interactable"
                                                    : covered(object);
  if (!why.empty()) return why;
  if (!clickObject(object)) why = "a canvas group above it lets clicks through";
  return why;
}

bool PlayerClick::reaches(const GameObject& object) {
  const Button* button = object.getComponent<Button>();
  if (!button || !button->pressable()) return false;
  for (const GameObject* o = &object; o; o = o->parent()) {
    const CanvasGroup* group = o->getComponent<CanvasGroup>();
    if (group && !group->blocksRaycasts) return false;
  }
  return true;
}

// The screen as the window would lay it out at its reference size: a player's finger on the
// button's middle lands on whatever is drawn there last.
std::string PlayerClick::covered(const GameObject& object) {
  std::vector<UiNode> nodes;
  UiLayout::build(object.world(), RectLayout::kReference, nodes);
  const GameObject* cover = UiHit::cover(nodes, object);
  return cover ? "it is covered by " + cover->name() : std::string();
}

}  // namespace fb
