#include "window/KeyBindings.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <sstream>

#include "platform/Log.h"
#include "platform/PrefStore.h"

namespace fb {

namespace {
constexpr const char* kNames[kWindowActions] = {"throttle",   "reverse",    "steerLeft",
                                                "steerRight", "brake",      "door",
                                                "back",       "screenshot", "fullscreen"};

std::size_t index(WindowAction action) {
  return static_cast<std::size_t>(action);
}

std::optional<std::vector<SDL_Scancode>> parse(const std::string& text) {
  std::vector<SDL_Scancode> keys;
  std::istringstream names(text);
  for (std::string name; std::getline(names, name, ',');) {
    SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
    if (key == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    keys.push_back(key);
  }
  if (keys.empty()) return std::nullopt;
  return keys;
}
}  // namespace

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
  return b;
}

KeyBindings KeyBindings::load(const PrefStore& prefs, Log& log) {
  KeyBindings b = defaults();
  for (std::size_t i = 0; i < kWindowActions; ++i) {
    auto action = static_cast<WindowAction>(i);
    const std::string key = prefKey(action);
    if (!prefs.hasKey(key)) continue;
    std::string text = prefs.getString(key);
    if (std::optional<std::vector<SDL_Scancode>> keys = parse(text)) {
      b.bind(action, std::move(*keys));
    } else {
      log.error("controls: " + key + " holds '" + text +
                "', which names no key: keeping the default keys");
    }
  }
  return b;
}

void KeyBindings::save(PrefStore& prefs) const {
  for (std::size_t i = 0; i < kWindowActions; ++i) {
    std::string names;
    for (SDL_Scancode key : keys_[i]) {
      if (!names.empty()) names += ',';
      names += SDL_GetScancodeName(key);
    }
    prefs.setString(prefKey(static_cast<WindowAction>(i)), names);
  }
}

std::optional<WindowAction> KeyBindings::actionOf(SDL_Scancode key) const {
  for (std::size_t i = 0; i < kWindowActions; ++i) {
    if (std::find(keys_[i].begin(), keys_[i].end(), key) != keys_[i].end()) {
      return static_cast<WindowAction>(i);
    }
  }
  return std::nullopt;
}

const std::vector<SDL_Scancode>& KeyBindings::keysOf(WindowAction action) const {
  return keys_[index(action)];
}

void KeyBindings::bind(WindowAction action, std::vector<SDL_Scancode> keys) {
  keys_[index(action)] = std::move(keys);
}

std::string KeyBindings::prefKey(WindowAction action) {
  return std::string("controls.key.") + kNames[index(action)];
}

}  // namespace fb
