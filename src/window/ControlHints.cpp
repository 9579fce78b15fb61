/*
 * Builds the short key and pad text for each control and caches it. `of` compares the given
 * bindings with the copy in `seen_` and has `update` rebuild all the texts when they differ.
 * `hintOf` composes one text, keyboard keys first through `keysOf`, then the pad part through
 * `padOf`.
 */
#include "window/ControlHints.h"

#include <SDL_keyboard.h>

namespace fb {

namespace {
using Control = ControlHints::Control;

// Joins keys with a slash, except at the start or after a space. The wheel relies on this: it adds
// a space between its left and right keys, giving the form "Left/A Right/D".
void keysOf(std::string& out, const KeyBindings& keys, WindowAction action) {
  for (SDL_Scancode key : keys.keysOf(action)) {
    if (!out.empty() && out.back() != ' ') out += '/';
    out += SDL_GetScancodeName(key);
  }
}

// `axis` leads the list and bound buttons follow after slashes. An empty `axis` with no buttons
// adds nothing, not even the two separating spaces.
void padOf(std::string& out, const KeyBindings& keys, WindowAction action, const char* axis) {
  std::string pad = axis;
  for (SDL_GameControllerButton button : keys.buttonsOf(action)) {
    if (!pad.empty()) pad += '/';
    pad += ControlHints::padName(button);
  }
  if (pad.empty()) return;
  out += "  ";
  out += pad;
}

std::string hintOf(Control control, const KeyBindings& keys) {
  std::string out;
  switch (control) {
    case Control::Accelerate:
      keysOf(out, keys, WindowAction::Throttle);
      padOf(out, keys, WindowAction::Throttle, "RT");
      break;
    case Control::Brake:
      keysOf(out, keys, WindowAction::Reverse);
      padOf(out, keys, WindowAction::Reverse, "LT");
      break;
    case Control::SteerLeft:
      keysOf(out, keys, WindowAction::SteerLeft);
      padOf(out, keys, WindowAction::SteerLeft, "LS");
      break;
    case Control::SteerRight:
      keysOf(out, keys, WindowAction::SteerRight);
      padOf(out, keys, WindowAction::SteerRight, "LS");
      break;
    case Control::Wheel:
      keysOf(out, keys, WindowAction::SteerLeft);
      out += ' ';
      keysOf(out, keys, WindowAction::SteerRight);
      // One pad part stands for both directions, so "LS" is named once.
      padOf(out, keys, WindowAction::SteerLeft, "LS");
      break;
    case Control::Door:
      keysOf(out, keys, WindowAction::Door);
      padOf(out, keys, WindowAction::Door, "");
      break;
  }
  return out;
}
}  // namespace

const char* ControlHints::padName(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return "A";
    case SDL_CONTROLLER_BUTTON_B:
      return "B";
    case SDL_CONTROLLER_BUTTON_X:
      return "X";
    case SDL_CONTROLLER_BUTTON_Y:
      return "Y";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return "LB";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return "RB";
    case SDL_CONTROLLER_BUTTON_START:
      return "Start";
    case SDL_CONTROLLER_BUTTON_BACK:
      return "Back";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return "L3";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return "R3";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "D-pad up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "D-pad down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "D-pad left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "D-pad right";
    default: {
      // SDL returns null for a button it does not know, and appending null to a string is
      // undefined, hence the "?".
      const char* name = SDL_GameControllerGetStringForButton(button);
      return name ? name : "?";
    }
  }
}

// The first call finds `seen_` empty and so always builds. The returned reference points into the
// cache, and its text changes at the next rebuild.
const std::string& ControlHints::of(Control control, const KeyBindings& keys) {
  if (!seen_ || !(*seen_ == keys)) update(keys);
  return hints_[static_cast<std::size_t>(control)];
}

// Casting the index works because the `Control` values count up from zero and `kControls` matches
// their number.
void ControlHints::update(const KeyBindings& keys) {
  seen_ = keys;
  for (std::size_t i = 0; i < kControls; ++i) hints_[i] = hintOf(static_cast<Control>(i), keys);
}

}  // namespace fb
