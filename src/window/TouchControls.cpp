/*
 * Turns mouse presses on the laid-out UI into throttle and steering. A press is resolved through
 * UiHit to a named control, which stays held together with a copy of its rectangle and the point
 * pressed. Moves only update the pointer, and `intent` works the result out afresh from that state
 * at each call. The scheme is an argument and not stored, so a held control the asked scheme lacks
 * drives nothing.
 */
#include "window/TouchControls.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "window/UiHit.h"

namespace fb {

namespace {
bool within(const GameObject* o, const GameObject* ancestor) {
  for (; o; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

// A control the game has greyed out or faded away (its canvas group lets presses through)
// drives nothing, as on the phone.
bool pressable(const GameObject& o) {
  const Button* button = o.getComponent<Button>();
  if (!button || !button->pressable()) return false;
  for (const GameObject* p = &o; p; p = p->parent()) {
    const CanvasGroup* group = p->getComponent<CanvasGroup>();
    if (group && (!group->interactable || !group->blocksRaycasts)) return false;
  }
  return true;
}
}  // namespace

ControlScheme TouchControls::schemeOf(int mobileController) {
  switch (mobileController) {
    case static_cast<int>(ControlScheme::Gyro):
      return ControlScheme::Gyro;
    case static_cast<int>(ControlScheme::SteeringWheel):
      return ControlScheme::SteeringWheel;
    default:
      return ControlScheme::TouchScreen;
  }
}

bool TouchControls::isControl(const std::string& name) const {
  return name == names_.accelerate || name == names_.brake || name == names_.steerLeft ||
         name == names_.steerRight || name == names_.wheel;
}

bool TouchControls::belongs(ControlScheme scheme, const std::string& name) const {
  if (name == names_.accelerate || name == names_.brake) return true;
  if (name == names_.steerLeft || name == names_.steerRight) {
    return scheme == ControlScheme::TouchScreen;
  }
  return name == names_.wheel && scheme == ControlScheme::SteeringWheel;
}

void TouchControls::hideOthers(std::optional<ControlScheme> shown,
                               std::vector<UiNode>& nodes) const {
  // Static storage also lets the lambda below use the list without capturing it.
  static thread_local std::vector<const GameObject*> hidden;  // kept: a frame allocates nothing
  hidden.clear();
  for (const UiNode& n : nodes) {
    const std::string& name = n.object->name();
    // Under Gyro, for instance, both steering buttons and the wheel go and the pedals stay.
    if (isControl(name) && !(shown && belongs(*shown, name))) {
      hidden.push_back(n.object);
    }
  }
  if (hidden.empty()) return;
  // Collected first, erased after: what a hidden control holds is found by climbing its parents,
  // wherever it stands in the list.
  std::erase_if(nodes, [](const UiNode& n) {
    return std::any_of(hidden.begin(), hidden.end(),
                       [&n](const GameObject* h) { return within(n.object, h); });
  });
}

// Where the press lands decides, as for a click: a control under a panel is out of reach.
bool TouchControls::press(const std::vector<UiNode>& nodes, glm::vec2 at) {
  // Recorded even when the press takes no control, because Gyro steers by the pointer alone.
  move(at);
  const UiNode* top = UiHit::top(nodes, at);
  GameObject* control = top ? UiHit::receiver(*top) : nullptr;
  if (!control || !isControl(control->name()) || !pressable(*control)) return false;
  // The press may have landed on a child of the control, so the control's own node is looked up
  // for its rectangle.
  auto node = std::find_if(nodes.begin(), nodes.end(),
                           [control](const UiNode& n) { return n.object == control; });
  if (node == nodes.end()) return false;
  held_ = Ref<GameObject>(control);
  heldRect_ = node->rect;
  pressedAt_ = at;
  return true;
}

bool TouchControls::shown(const std::vector<UiNode>& nodes) const {
  return std::any_of(nodes.begin(), nodes.end(), [this](const UiNode& n) {
    return n.object->name() == names_.accelerate && pressable(*n.object);
  });
}

void TouchControls::move(glm::vec2 at) {
  pointer_ = at;
  pointerKnown_ = true;
}

void TouchControls::release() {
  held_ = Ref<GameObject>();
}

void TouchControls::reset() {
  release();
  pointerKnown_ = false;
}

float TouchControls::wheelTurn() const {
  // A wheel without width would divide by zero. On one 200 px wide, a drag of 50 px is 0.25
  // widths, giving 0.5; 100 px or more gives 1.
  if (heldRect_.size.x <= 0.0f) return 0.0f;
  float dragged = (pointer_.x - pressedAt_.x) / heldRect_.size.x;
  return std::clamp(dragged / kFullTurn, -1.0f, 1.0f);
}

DriveInput TouchControls::intent(ControlScheme scheme, glm::vec2 screen) const {
  DriveInput in;
  const GameObject* held = held_.get();
  const std::string none;
  const std::string& name = held && belongs(scheme, held->name()) ? held->name() : none;
  // Without this check, nothing held would match a control whose configured name is empty.
  if (!name.empty()) {
    if (name == names_.accelerate) in.throttle = 1.0f;
    if (name == names_.brake) in.throttle = -1.0f;
    if (name == names_.steerLeft) in.steer = -1.0f;
    if (name == names_.steerRight) in.steer = 1.0f;
    if (name == names_.wheel) in.steer = wheelTurn();
  }
  if (scheme == ControlScheme::Gyro && pointerKnown_ && screen.x > 0.0f) {
    // On a 1000 px window, x = 750 gives a tilt of 0.5, and past the level zone (0.5 - 0.1) / 0.9,
    // about 0.44. From about 450 to 550 it steers nothing, and the rescaling still reaches 1 at
    // the edges.
    float tilt = std::clamp(2.0f * pointer_.x / screen.x - 1.0f, -1.0f, 1.0f);
    float past = std::max(0.0f, std::abs(tilt) - 2.0f * kLevel) / (1.0f - 2.0f * kLevel);
    in.steer = std::copysign(past, tilt);
  }
  return in;
}

}  // namespace fb
