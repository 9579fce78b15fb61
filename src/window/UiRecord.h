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
  /// Where its lettering went, as the font measured it after any shrinking: empty (size 0)
  /// when it printed none.
  UiRect drawn;
  /// What it printed there, when that is not `text` (a slider's label); empty otherwise.
  std::string shows;
  /// A press on its middle reaches it and it would react to it.
  bool clicks = false;
  /// How a button is drawn: `None` for what is not a button.
  enum class State { None, Normal, Hover, Pressed, Disabled, Focused };
  State state = State::None;
  /// The icon it drew before its words (or instead of them), by the theme's name for it.
  std::string icon;
  bool iconOnly = false;
};

}  // namespace fb
