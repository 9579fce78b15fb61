/*
 * Keeps, for each window action, one list of keyboard scancodes and one of controller buttons,
 * both indexed by the action's enum value. Loading starts from the built-in defaults and replaces
 * a list only where the store holds text that parses; saving writes both lists back as
 * comma-joined SDL names. Lookups go the other way, scanning the lists for the action that holds
 * an input. Rebinding changes the lists in memory alone, so a caller that wants the change kept
 * must save afterwards.
 */
#include "window/KeyBindings.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <sstream>

#include "engine/Log.h"
#include "store/PrefStore.h"

namespace fb {

namespace {
// Indexed by the enum's value, so the order must match WindowAction. The names are also part of
// the store keys: after a renaming, `load` would not find what was saved under the old name, and
// the defaults would apply.
constexpr const char* kNames[kWindowActions] = {
    "throttle", "reverse",    "steerLeft",     "steerRight",     "brake",
    "door",     "back",       "screenshot",    "fullscreen",     "handbrake",
    "camera",   "headlights", "indicatorLeft", "indicatorRight", "horn"};

std::size_t index(WindowAction action) {
  return static_cast<std::size_t>(action);
}

// Stops at the first name SDL does not know, so a partly good list is refused whole: "Up,Foo"
// gives nullopt, not just Up. Empty text yields no names and so a valid empty list, which keeps an
// action without keys apart from a bad entry.
std::optional<std::vector<SDL_Scancode>> parse(const std::string& text) {
  std::vector<SDL_Scancode> keys;
  std::istringstream names(text);
  for (std::string name; std::getline(names, name, ',');) {
    SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
    if (key == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    keys.push_back(key);
  }
  return keys;
}

// Follows the rules of `parse` with SDL's controller names: "b,start" gives two buttons, and empty
// text an empty list rather than a failure.
std::optional<std::vector<SDL_GameControllerButton>> parseButtons(const std::string& text) {
  std::vector<SDL_GameControllerButton> buttons;
  std::istringstream names(text);
  for (std::string name; std::getline(names, name, ',');) {
    SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    buttons.push_back(button);
  }
  return buttons;
}

template <class T>
std::string joined(const std::vector<T>& items, const char* (*name)(T)) {
  std::string text;
  for (T item : items) {
    if (!text.empty()) text += ',';
    text += name(item);
  }
  return text;
}

// Scans in enum order, so if two actions list the same item, the earlier one is returned.
template <class T, class List>
std::optional<WindowAction> holder(const List& lists, T item) {
  for (std::size_t i = 0; i < lists.size(); ++i) {
    if (std::find(lists[i].begin(), lists[i].end(), item) != lists[i].end()) {
      return static_cast<WindowAction>(i);
    }
  }
  return std::nullopt;
}

// `item` joins `action`'s list as its newest, the oldest going past the most it keeps; another
// action that had it loses it and is returned.
template <class T, class List>
std::optional<WindowAction> added(List& lists, WindowAction action, T item) {
  std::optional<WindowAction> from = holder(lists, item);
  auto& mine = lists[index(action)];
  // An item the action already has is taken out first, so that it becomes the newest without
  // appearing twice: Up added to {Up, W} gives {W, Up}, and W is not pushed out.
  if (from == action) {
    std::erase(mine, item);
  } else if (from) {
    std::erase(lists[index(*from)], item);
  }
  mine.push_back(item);
  // The front is the oldest, since new items join at the back: T added to {Up, W} makes three, and
  // dropping Up leaves {W, T}.
  if (mine.size() > KeyBindings::kMostPerAction) mine.erase(mine.begin());
  return from == action ? std::nullopt : from;
}
}  // namespace

// Throttle, reverse, steering, screenshot and full screen get no pad button here, so their button
// lists start empty.
KeyBindings KeyBindings::defaults() {
  KeyBindings b;
  b.bind(WindowAction::Throttle, {SDL_SCANCODE_UP, SDL_SCANCODE_W});
  b.bind(WindowAction::Reverse, {SDL_SCANCODE_DOWN, SDL_SCANCODE_S});
  b.bind(WindowAction::SteerLeft, {SDL_SCANCODE_LEFT, SDL_SCANCODE_A});
  b.bind(WindowAction::SteerRight, {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D});
  b.bind(WindowAction::Brake, {SDL_SCANCODE_SPACE});
  b.bind(WindowAction::Door, {SDL_SCANCODE_E});
  b.bind(WindowAction::Back, {SDL_SCANCODE_ESCAPE});
  b.bind(WindowAction::Screenshot, {SDL_SCANCODE_F12});
  b.bind(WindowAction::Fullscreen, {SDL_SCANCODE_F11});
  b.bind(WindowAction::Handbrake, {SDL_SCANCODE_LSHIFT});
  b.bind(WindowAction::Camera, {SDL_SCANCODE_C});
  b.bind(WindowAction::Headlights, {SDL_SCANCODE_L});
  b.bind(WindowAction::IndicatorLeft, {SDL_SCANCODE_Q});
  b.bind(WindowAction::IndicatorRight, {SDL_SCANCODE_R});
  b.bind(WindowAction::Horn, {SDL_SCANCODE_H});
  b.bindPad(WindowAction::Brake, {SDL_CONTROLLER_BUTTON_X});
  b.bindPad(WindowAction::Door, {SDL_CONTROLLER_BUTTON_A});
  b.bindPad(WindowAction::Back, {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_START});
  b.bindPad(WindowAction::Handbrake, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER});
  b.bindPad(WindowAction::Camera, {SDL_CONTROLLER_BUTTON_Y});
  b.bindPad(WindowAction::Headlights, {SDL_CONTROLLER_BUTTON_DPAD_UP});
  b.bindPad(WindowAction::IndicatorLeft, {SDL_CONTROLLER_BUTTON_DPAD_LEFT});
  b.bindPad(WindowAction::IndicatorRight, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT});
  b.bindPad(WindowAction::Horn, {SDL_CONTROLLER_BUTTON_LEFTSTICK});
  return b;
}

KeyBindings KeyBindings::load(const PrefStore& prefs, Log& log) {
  // Starting from the defaults means that a missing or refused entry needs no handling of its own:
  // the list already there simply stays.
  KeyBindings b = defaults();
  for (std::size_t i = 0; i < kWindowActions; ++i) {
    auto action = static_cast<WindowAction>(i);
    const std::string key = prefKey(action);
    // Presence is asked apart from the text, because a stored empty string is a real choice: it
    // parses to an empty list and clears the defaults, while an absent entry keeps them.
    if (prefs.hasKey(key)) {
      std::string text = prefs.getString(key);
      if (std::optional<std::vector<SDL_Scancode>> keys = parse(text)) {
        b.bind(action, std::move(*keys));
      } else {
        log.error("controls: " + key + " holds '" + text +
                  "', which names no key: keeping the default keys");
      }
    }
    const std::string pad = padPrefKey(action);
    // Skips only the pad half, as the keys of this action were dealt with above; the two halves
    // load independently, so a bad key entry does not cost the player their buttons.
    if (!prefs.hasKey(pad)) continue;
    std::string text = prefs.getString(pad);
    if (std::optional<std::vector<SDL_GameControllerButton>> buttons = parseButtons(text)) {
      b.bindPad(action, std::move(*buttons));
    } else {
      log.error("controls: " + pad + " holds '" + text +
                "', which names no pad button: keeping the default buttons");
    }
  }
  return b;
}

// Writes empty lists too, as empty strings. Leaving them out would let `load` bring back the
// defaults for an action whose keys were all moved away.
void KeyBindings::save(PrefStore& prefs) const {
  for (std::size_t i = 0; i < kWindowActions; ++i) {
    auto action = static_cast<WindowAction>(i);
    prefs.setString(prefKey(action), joined(keys_[i], SDL_GetScancodeName));
    prefs.setString(padPrefKey(action), joined(buttons_[i], SDL_GameControllerGetStringForButton));
  }
}

std::optional<WindowAction> KeyBindings::actionOf(SDL_Scancode key) const {
  return holder(keys_, key);
}

std::optional<WindowAction> KeyBindings::actionOf(SDL_GameControllerButton button) const {
  return holder(buttons_, button);
}

// The reference is into this object, so later binding, rebinding or a reset shows through it; copy
// the list to keep the old one.
const std::vector<SDL_GameControllerButton>& KeyBindings::buttonsOf(WindowAction action) const {
  return buttons_[index(action)];
}

void KeyBindings::bindPad(WindowAction action, std::vector<SDL_GameControllerButton> buttons) {
  buttons_[index(action)] = std::move(buttons);
}

std::optional<WindowAction> KeyBindings::rebind(WindowAction action, SDL_Scancode key) {
  return added(keys_, action, key);
}

std::optional<WindowAction> KeyBindings::rebindPad(WindowAction action,
                                                   SDL_GameControllerButton button) {
  return added(buttons_, action, button);
}

const std::vector<SDL_Scancode>& KeyBindings::keysOf(WindowAction action) const {
  return keys_[index(action)];
}

// Replaces the whole list and leaves the other actions alone; taking a key away from its former
// action is the work of `rebind`.
void KeyBindings::bind(WindowAction action, std::vector<SDL_Scancode> keys) {
  keys_[index(action)] = std::move(keys);
}

std::string KeyBindings::nameOf(WindowAction action) {
  return kNames[index(action)];
}

std::string KeyBindings::prefKey(WindowAction action) {
  return std::string("controls.key.") + kNames[index(action)];
}

std::string KeyBindings::padPrefKey(WindowAction action) {
  return std::string("controls.pad.") + kNames[index(action)];
}

}  // namespace fb
