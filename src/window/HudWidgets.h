#pragma once

#include <string>
#include <vector>

#include "window/ControlGlyphs.h"
#include "window/Minimap.h"
#include "window/UiNode.h"

namespace fb {

class DrivingHud;
class KeyBindings;
class World;
struct HudCanvas;

/// The driving HUD's own widgets, drawn over the game's UI while the scene's `DrivingHud` says
/// a bus is driven with nothing over the HUD: the speed, the next stop, the minimap, the coin
/// and passenger icons by the game's texts of them, and the driving controls drawn as what
/// they are with their keys. Nothing in a scene without a `DrivingHud` (the menus).
class HudWidgets {
 public:
  HudWidgets(TouchControlNames names, std::string doorButton)
      : glyphs_(std::move(names), std::move(doorButton)) {}

  /// `steer`: how far the bus is steered now, -1 to 1.
  void draw(const World& world, const std::vector<UiNode>& nodes, float steer,
            const KeyBindings& keys, const HudCanvas& canvas);

 private:
  static void icons(const DrivingHud& hud, const std::vector<UiNode>& nodes,
                    const HudCanvas& canvas);

  Minimap minimap_;
  ControlGlyphs glyphs_;
};

}  // namespace fb
