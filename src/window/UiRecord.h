#pragma once

#include <string>

#include "window/UiNode.h"

namespace fb {

/// One thing the UI drew this frame, as a test or a script's `dump ui` reads the screen.
struct UiRecord {
  enum class Kind { Text, Button, Image, Slider, Ad };
  Kind kind = Kind::Text;
  /// The object's name.
  std::string name;
  /// What a player reads on it: a text's text, a button's caption, an image's sprite, a
  /// slider's value.
  std::string text;
  UiRect rect;
};

}  // namespace fb
