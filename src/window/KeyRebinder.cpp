#include "window/KeyRebinder.h"

#include <SDL_keyboard.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/Text.h"

namespace fb {

namespace {
constexpr const char* kLabels[kWindowActions] = {
    "Throttle", "Reverse",    "Steer left",    "Steer right",    "Brake",
    "Door",     "Back",       "Screenshot",    "Full screen",    "Handbrake",
    "Camera",   "Headlights", "Indicate left", "Indicate right", "Horn"};
}  // namespace

std::string KeyRebinder::label(WindowAction action) {
  return kLabels[static_cast<std::size_t>(action)];
}

std::string KeyRebinder::describe(WindowAction action, const KeyBindings& keys) {
  std::string text = label(action) + ":";
  const char* separator = " ";
  for (SDL_Scancode key : keys.keysOf(action)) {
    text += separator;
    text += SDL_GetScancodeName(key);
    separator = ", ";
  }
  separator = " / pad ";
  for (SDL_GameControllerButton button : keys.buttonsOf(action)) {
    text += separator;
    text += SDL_GameControllerGetStringForButton(button);
    separator = ", ";
  }
  return text;
}

void KeyRebinder::caption(World& world, const KeyBindings& keys) const {
  // The menu's settings hold them all or none: one look-up tells which.
  if (!world.find(prefix_ + KeyBindings::nameOf(WindowAction::Throttle))) return;
  for (std::size_t i = 0; i < kWindowActions; ++i) {
    auto action = static_cast<WindowAction>(i);
    GameObject* button = world.find(prefix_ + KeyBindings::nameOf(action));
    GameObject* caption = button ? button->find("Caption") : nullptr;
    Text* text = caption ? caption->getComponent<Text>() : nullptr;
    if (!text) continue;
    text->text = listening_ == action ? label(action) + ": press a key or a pad button"
                                      : describe(action, keys);
  }
}

void KeyRebinder::clicked(const GameObject& button) {
  listening_.reset();
  for (std::size_t i = 0; i < kWindowActions; ++i) {
    auto action = static_cast<WindowAction>(i);
    if (button.name() == prefix_ + KeyBindings::nameOf(action)) listening_ = action;
  }
}

bool KeyRebinder::key(SDL_Scancode key, KeyBindings& keys) {
  if (!listening_) return false;
  if (key != SDL_SCANCODE_ESCAPE) keys.rebind(*listening_, key);
  listening_.reset();
  return true;
}

bool KeyRebinder::button(SDL_GameControllerButton button, KeyBindings& keys) {
  if (!listening_) return false;
  keys.rebindPad(*listening_, button);
  listening_.reset();
  return true;
}

}  // namespace fb
