/*
 * Swaps `{action}` marks in on-screen texts for the names of the keys now bound, by looking up
 * each named text in the world and rewriting it in place.
 */
#include "window/KeyNames.h"

#include <SDL_keyboard.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/Text.h"

namespace fb {

namespace {
std::string keysOf(WindowAction action, const KeyBindings& keys) {
  std::string text;
  for (SDL_Scancode key : keys.keysOf(action)) {
    if (!text.empty()) text += " or ";
    text += SDL_GetScancodeName(key);
  }
  return text.empty() ? "(no key)" : text;
}
}  // namespace

void KeyNames::fill(World& world, const KeyBindings& keys) const {
  for (const std::string& name : textNames_) {
    GameObject* o = world.find(name);
    Text* text = o ? o->getComponent<Text>() : nullptr;
    // Filling overwrites the pattern, so a later rebinding shows only once the text is written
    // with its braces again.
    if (text && text->text.find('{') != std::string::npos) text->text = filled(text->text, keys);
  }
}

// Copies plain stretches and replacements to `out` without rescanning them. In "Press {door}" the
// braces are at 6 and 11, so `name` is "door", and `at` moves on to 12, the end.
std::string KeyNames::filled(const std::string& pattern, const KeyBindings& keys) {
  std::string out;
  std::size_t at = 0;
  while (at < pattern.size()) {
    std::size_t open = pattern.find('{', at);
    std::size_t close = open == std::string::npos ? open : pattern.find('}', open);
    // An unclosed brace ends the search, and the rest is copied unchanged below.
    if (close == std::string::npos) break;
    out += pattern.substr(at, open - at);
    std::string name = pattern.substr(open + 1, close - open - 1);
    std::string replaced = pattern.substr(open, close - open + 1);
    for (std::size_t i = 0; i < kWindowActions; ++i) {
      auto action = static_cast<WindowAction>(i);
      if (KeyBindings::nameOf(action) == name) replaced = keysOf(action, keys);
    }
    out += replaced;
    at = close + 1;
  }
  return out + pattern.substr(std::min(at, pattern.size()));
}

}  // namespace fb
