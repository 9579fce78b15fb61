#pragma once

#include <array>
#include <string>
#include <vector>

#include "window/ControlHints.h"
#include "window/TouchControls.h"
#include "window/UiNode.h"

namespace fb {

struct HudCanvas;

/// Draws the on-screen driving controls as what they are, over their buttons: the accelerator
/// and the brake as pedals, the touch screen's left and right as arrows, the wheel as a wheel
/// turned as far as the bus steers; under each, and under the door button, its keys and pad
/// buttons (`ControlHints`), recorded as `CONTROLKeys` texts.
class ControlGlyphs {
 public:
  ControlGlyphs(TouchControlNames names, std::string doorButton);

  /// `steer` from -1 (full left) to 1 turns the wheel half a turn each way.
  void draw(const std::vector<UiNode>& nodes, float steer, const KeyBindings& keys,
            const HudCanvas& canvas);

 private:
  struct Role {
    std::string name;
    std::string record;
    ControlHints::Control control;
  };
  void drawOne(const Role& role, const UiNode& node, float steer, const KeyBindings& keys,
               const HudCanvas& canvas);

  std::array<Role, ControlHints::kControls> roles_;
  ControlHints hints_;
};

}  // namespace fb
