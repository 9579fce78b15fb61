#pragma once

#include <string>
#include <vector>

#include "window/Theme.h"
#include "window/UiCaptions.h"
#include "window/UiNode.h"
#include "window/UiRecord.h"

struct ImDrawList;
struct ImFont;

namespace fb {

class GameObject;
class UiPictures;

/// What the painter draws with: the theme, the captions' table and the fonts.
struct UiLook {
  const Theme& theme;
  const UiCaptions& captions;
  ImFont* font = nullptr;  // null for ImGui's own
  ImFont* bold = nullptr;
  /// Whether the fonts hold the icons' glyphs.
  bool icons = false;
  /// The sprites drawn as pictures (the mode cards' worlds); null for none.
  UiPictures* pictures = nullptr;
};

/// Which buttons the player is at this frame: under the mouse, held down, and the one the keys
/// or a pad have the focus on.
struct UiPointerState {
  const GameObject* hovered = nullptr;
  const GameObject* pressed = nullptr;
  const GameObject* focused = nullptr;
};

/// Draws the laid-out UI with Dear ImGui's draw lists, in the nodes' order, in the theme's look,
/// and records what it drew. Lettering is measured: it shrinks to fit its box down to the
/// theme's floor size, then wraps. A button is a rounded face in the colour of its state with
/// its icon and caption (its own text, else the captions' table's: never its name); a card (an
/// image with no sprite) is a panel's body; an image with a sprite is drawn as that sprite's
/// icon or shape, filled as far as its fill amount; a slider is a track with a knob at its value
/// and its caption beside it. A panel's backdrop dims everything before it.
class UiPainter {
 public:
  /// `scale`: window pixels per reference pixel.
  UiPainter(const UiLook& look, float scale, UiPointerState pointer = {})
      : look_(look), scale_(scale), pointer_(pointer) {}

  /// Paints `nodes` and records them in `out` from its start; what else the frame draws (the
  /// HUD, the ads) records after them, then `finish` cuts `out` to the frame's records.
  void paint(const std::vector<UiNode>& nodes, ImDrawList& draw, std::vector<UiRecord>& out);
  void finish(std::vector<UiRecord>& out) const;
  /// The records written this frame, which the HUD's canvas counts on with.
  std::size_t& used() { return used_; }

  /// `text` centred in `rect` with a drop shadow, shrunk (then wrapped) to fit, on a rounded
  /// `plate` of that colour when it has one; where the lettering went.
  UiRect label(ImDrawList& draw, const UiRect& rect, const std::string& text, float size,
               unsigned color, bool bold = true, unsigned plate = 0) const;
  /// A rounded box with the theme's drop shadow.
  void box(ImDrawList& draw, const UiRect& rect, unsigned color, float radius) const;
  /// What stands for an icon: its glyph, else its words; empty for an icon the theme lacks.
  std::string icon(const std::string& name) const;
  float scale() const { return scale_; }
  const Theme& theme() const { return look_.theme; }

 private:
  struct Caption {
    const std::string* text;  // what is drawn
    const std::string* icon;  // the name of the icon drawn, if one is
    bool iconOnly;
  };
  void text(const GameObject& o, const UiNode& node, ImDrawList& draw, std::vector<UiRecord>& out);
  void button(const GameObject& o, const UiNode& node, ImDrawList& draw,
              std::vector<UiRecord>& out);
  void image(const GameObject& o, const UiNode& node, ImDrawList& draw, std::vector<UiRecord>& out);
  void slider(const GameObject& o, const UiNode& node, ImDrawList& draw,
              std::vector<UiRecord>& out);
  void backdrop(const UiNode& node, ImDrawList& draw, std::vector<UiRecord>& out);
  /// The next record of this frame, written over last frame's.
  UiRecord& record(std::vector<UiRecord>& out, UiRecord::Kind kind, const std::string& name,
                   const std::string& text, const UiRect& rect);
  /// Valid until the next call: it may draw from the painter's scratch text.
  Caption captionOf(const std::string& words, const std::string& iconName, bool iconOnly);
  static void note(const Caption& c, UiRecord& record);
  unsigned faceOf(const GameObject& o, bool reacts) const;
  /// The button's box less the badges (texts placed on it) beside its caption.
  UiRect captionBox(const GameObject& o, const UiRect& r) const;
  /// Whether a press on the middle of `o` reaches it and it would react.
  bool clicks(const GameObject& o) const;

  const UiLook& look_;
  float scale_;
  UiPointerState pointer_;
  const std::vector<UiNode>* nodes_ = nullptr;  // those being painted
  std::string scratch_;                         // an icon and its words, drawn together
  std::size_t used_ = 0;                        // records written this frame
};

}  // namespace fb
