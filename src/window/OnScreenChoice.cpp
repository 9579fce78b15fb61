/*
 * Keeps the choice of on-screen controls and steps it at each click. Whether they show comes from
 * the stored preference or the mouse flag; which scheme they use is passed in by the caller and
 * set through `VehicleController`. `clicked` does not touch the button's text, which `caption`
 * writes from the current state.
 */
#include "window/OnScreenChoice.h"

#include "engine/World.h"
#include "store/PrefStore.h"
#include "ui/Text.h"
#include "vehicle/VehicleController.h"

namespace fb {

namespace {
constexpr const char* kPref = "controls.onScreen";

const char* nameOf(ControlScheme scheme) {
  switch (scheme) {
    case ControlScheme::SteeringWheel:
      return "Wheel";
    case ControlScheme::Gyro:
      return "Tilt";
    default:
      return "Arrows";
  }
}
}  // namespace

bool OnScreenChoice::shown(const PrefStore& prefs) const {
  return mouse_ || prefs.getInt(kPref, 0) != 0;
}

std::string OnScreenChoice::describe(bool shown, ControlScheme scheme) {
  return std::string("On-screen controls: ") + (shown ? nameOf(scheme) : "Off");
}

void OnScreenChoice::caption(World& world, const PrefStore& prefs, ControlScheme scheme) const {
  // Does nothing when the button, its caption or the text component is not found.
  GameObject* button = world.find(button_);
  GameObject* caption = button ? button->find("Caption") : nullptr;
  Text* text = caption ? caption->getComponent<Text>() : nullptr;
  if (text) text->text = describe(shown(prefs), scheme);
}

// Off, then each scheme in the order the settings name them, then off again.
bool OnScreenChoice::clicked(const GameObject& button, PrefStore& prefs, ControlScheme scheme) {
  if (button.name() != button_) return false;
  // Read before the flag and the preference change below, since the step depends on what was
  // showing until now.
  bool on = shown(prefs);
  // From off the cycle starts at the arrows, whatever scheme the vehicle had.
  ControlScheme next = ControlScheme::TouchScreen;
  if (on && scheme == ControlScheme::TouchScreen) next = ControlScheme::SteeringWheel;
  if (on && scheme == ControlScheme::SteeringWheel) next = ControlScheme::Gyro;
  bool off = on && scheme == ControlScheme::Gyro;
  // Without this, choosing Off after a mouse press would leave the controls showing, as either
  // source is enough for `shown`.
  mouse_ = false;
  prefs.setInt(kPref, off ? 0 : 1);
  // Off leaves the vehicle's scheme as it is.
  if (!off) VehicleController::setMobileController(static_cast<int>(next));
  return true;
}

}  // namespace fb
