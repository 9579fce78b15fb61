/*
 * Runs the rebinding of controls from a settings screen. A click on an action's button stores that
 * action as the one listening; the next key or pad button ends the listening and goes to
 * KeyBindings, which reports any action that lost it. Such a loss becomes a timed notice. Captions
 * are rebuilt from the bindings and this state whenever `caption` is called, so the input handlers
 * do not touch the scene.
 */
#include "window/KeyRebinder.h"

#include <SDL_keyboard.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/Text.h"
#include "window/ControlHints.h"

namespace fb {

namespace {
// Indexed by the enum's value, so the order must match WindowAction. These are display words only;
// button names in the scene use the store names.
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
  if (keys.keysOf(action).empty()) text += " no key";
  // The pad heading travels as the first separator, so it appears once before the first button and
  // not at all when there are none: "Back: Escape / pad " and then the button names joined by
  // commas.
  separator = " / pad ";
  for (SDL_GameControllerButton button : keys.buttonsOf(action)) {
    text += separator;
    text += ControlHints::padName(button);
    separator = ", ";
  }
  return text;
}

KeyRebinder::KeyRebinder(const std::string& prefix)
    : prefix_(prefix), reset_(prefix + "reset"), notice_(prefix + "notice") {}

void KeyRebinder::caption(World& world, const KeyBindings& keys, double now) const {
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
  GameObject* notice = world.find(notice_);
  if (Text* text = notice ? notice->getComponent<Text>() : nullptr) text->text = this->notice(now);
}

const std::string& KeyRebinder::notice(double now) const {
  // A static empty string, because the method returns a reference and a local one would be gone by
  // then.
  static const std::string none;
  return now < saidUntil_ ? said_ : none;
}

bool KeyRebinder::clicked(const GameObject& button, KeyBindings& keys) {
  // Comes before any test, so a click on whatever button ends the current listening; only a match
  // in the loop below starts it again.
  listening_.reset();
  if (button.name() == reset_) {
    keys.reset();
    saidUntil_ = 0.0;
    return true;
  }
  for (std::size_t i = 0; i < kWindowActions; ++i) {
    auto action = static_cast<WindowAction>(i);
    if (button.name() == prefix_ + KeyBindings::nameOf(action)) listening_ = action;
  }
  return false;
}

bool KeyRebinder::key(SDL_Scancode key, KeyBindings& keys, double now) {
  if (!listening_) return false;
  WindowAction to = *listening_;
  listening_.reset();
  // Escape is still reported as taken, though it binds nothing, so the caller can tell it from a
  // key pressed while not listening.
  if (key != SDL_SCANCODE_ESCAPE) moved(SDL_GetScancodeName(key), keys.rebind(to, key), to, now);
  return true;
}

bool KeyRebinder::button(SDL_GameControllerButton button, KeyBindings& keys, double now) {
  if (!listening_) return false;
  WindowAction to = *listening_;
  listening_.reset();
  moved(std::string("Pad ") + ControlHints::padName(button), keys.rebindPad(to, button), to, now);
  return true;
}

void KeyRebinder::moved(const std::string& what, std::optional<WindowAction> from, WindowAction to,
                        double now) {
  // Nothing was taken from another action, so there is nothing to tell; an earlier notice runs out
  // its own time.
  if (!from) return;
  said_ = what + " moved from " + label(*from) + " to " + label(to);
  saidUntil_ = now + kNoticeSeconds;
}

}  // namespace fb
