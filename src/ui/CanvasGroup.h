#pragma once

#include "engine/Component.h"

namespace fb {

/// Fades and locks a group of UI objects: a group that is not interactable makes every button
/// below it not interactable.
class CanvasGroup : public Behaviour<CanvasGroup> {
 public:
  static ClassInfo describe() { return ClassInfo("CanvasGroup"); }
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace fb
