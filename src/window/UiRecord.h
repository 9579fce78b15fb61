#pragma once

#include <string>
#include <string_view>
#include <vector>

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

/// The frame's next record, `used` counting those written so far: last frame's record in that
/// place is written over, its strings keeping their room, so a steady screen records what it
/// drew without allocating.
inline UiRecord& nextRecord(std::vector<UiRecord>& out, std::size_t& used, UiRecord::Kind kind,
                            std::string_view name, std::string_view text, const UiRect& rect) {
  if (used == out.size()) out.emplace_back();
  UiRecord& r = out[used++];
  r.kind = kind;
  r.name.assign(name);
  r.text.assign(text);
  r.rect = rect;
  r.drawn = UiRect{};
  r.shows.clear();
  r.clicks = false;
  r.state = UiRecord::State::None;
  r.icon.clear();
  r.iconOnly = false;
  return r;
}

}  // namespace fb
