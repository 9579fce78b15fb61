/*
 * Moves a keyboard or pad focus over the laid-out buttons and clicks the one it is on. Its only
 * state is a reference to the object, whose node is found again in the list given at each call.
 * Moving and pressing share one reachability test, which probes for a cover at the button's
 * middle.
 */
#include "window/UiFocus.h"

#include <cfloat>

#include "engine/GameObject.h"
#include "ui/Button.h"
#include "window/UiHit.h"
#include "window/UiPointer.h"

namespace fb {

namespace {
glm::vec2 middle(const UiNode& n) {
  return n.rect.min + 0.5f * n.rect.size;
}
}  // namespace

bool UiFocus::reachable(const std::vector<UiNode>& nodes, const UiNode& node) {
  const Button* b = node.object->getComponent<Button>();
  return !node.backdrop && b && b->pressable() && UiPointer::reaches(*node.object) &&
         !UiHit::cover(nodes, *node.object);
}

const UiNode* UiFocus::current(const std::vector<UiNode>& nodes) const {
  const GameObject* at = focused_.get();
  if (!at) return nullptr;
  for (const UiNode& n : nodes) {
    if (n.object == at && !n.backdrop) return reachable(nodes, n) ? &n : nullptr;
  }
  return nullptr;
}

void UiFocus::next(const std::vector<UiNode>& nodes, bool back) {
  const UiNode* now = current(nodes);
  const UiNode* first = nullptr;
  const UiNode* last = nullptr;
  const UiNode* before = nullptr;
  const UiNode* after = nullptr;
  bool passed = false;
  for (const UiNode& n : nodes) {
    if (&n == now) {
      passed = true;
      continue;
    }
    if (!reachable(nodes, n)) continue;
    if (!first) first = &n;
    last = &n;
    if (!passed) before = &n;
    if (passed && !after) after = &n;
  }
  // With A, B, C and the focus on C, forward finds nothing after it and wraps to A. With no focus
  // `passed` stays false, so `before` ends on the last button: back starts there, forward at the
  // first.
  const UiNode* to = back ? (before ? before : last) : (after ? after : first);
  if (to) focused_ = Ref<GameObject>(to->object);
}

// The nearest button whose middle lies that way, a step aside counting double.
void UiFocus::toward(const std::vector<UiNode>& nodes, glm::vec2 way) {
  const UiNode* now = current(nodes);
  if (!now) return next(nodes);
  const glm::vec2 from = middle(*now);
  const UiNode* best = nullptr;
  float bestScore = FLT_MAX;
  for (const UiNode& n : nodes) {
    if (&n == now || !reachable(nodes, n)) continue;
    glm::vec2 d = middle(n) - from;
    float along = glm::dot(d, way);
    // Drops what lies behind or level with the focus. `way` must have length 1 for these distances
    // to be pixels.
    if (along <= 1.0f) continue;
    float aside = glm::length(d - along * way);
    // Going right, a button 100 px straight ahead scores 100 and beats one 60 ahead and 30 aside,
    // at 120.
    float score = along + 2.0f * aside;
    if (score < bestScore) {
      bestScore = score;
      best = &n;
    }
  }
  if (best) focused_ = Ref<GameObject>(best->object);
}

bool UiFocus::press(const std::vector<UiNode>& nodes) {
  const UiNode* now = current(nodes);
  if (!now) return false;
  clickObject(*now->object);
  return true;
}

const GameObject* UiFocus::focused(const std::vector<UiNode>& nodes) {
  const UiNode* now = current(nodes);
  if (!now) focused_ = Ref<GameObject>();
  return now ? now->object : nullptr;
}

}  // namespace fb
