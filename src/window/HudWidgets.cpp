/*
 * Draws the driving widgets for one frame, or nothing when the world lists no DrivingHud that is
 * shown. The chosen hud is handed to the icons, the speed, the next stop and the minimap, while
 * the glyphs work from the UI nodes, the steering and the keys. An icon takes its place from the
 * node of the text it belongs to, so it follows that text's box.
 */
#include "window/HudWidgets.h"

#include "engine/World.h"
#include "look/DrivingHud.h"
#include "window/HudCanvas.h"
#include "window/HudIcons.h"
#include "window/HudSpeed.h"
#include "window/NextStopIndicator.h"

namespace fb {

namespace {
// The result points into the vector and lasts only while that is unchanged.
const UiNode* nodeOf(const std::vector<UiNode>& nodes, const GameObject* object) {
  if (!object) return nullptr;
  for (const UiNode& n : nodes) {
    if (n.object == object) return &n;
  }
  return nullptr;
}

// The icon's square at the left end of the text's box, clear of the text centred in it.
UiRect iconBox(const UiRect& text, const HudCanvas& canvas) {
  // A text box 40 high gives a side of 28, set 6 below its top.
  float side = 0.7f * text.size.y;
  return UiRect{{text.min.x + canvas.px(hud::kPad), text.min.y + 0.5f * (text.size.y - side)},
                {side, side}};
}
}  // namespace

void HudWidgets::draw(const World& world, const std::vector<UiNode>& nodes, float steer,
                      const KeyBindings& keys, const HudCanvas& canvas) {
  const DrivingHud* shown = nullptr;
  // With several shown, the last one listed wins.
  world.eachListed<DrivingHud>([&shown](const DrivingHud& hud) {
    if (hud.shown) shown = &hud;
  });
  if (!shown) return;
  glyphs_.draw(nodes, steer, keys, canvas);
  icons(*shown, nodes, canvas);
  HudSpeed::draw(*shown, canvas);
  NextStopIndicator::draw(*shown, canvas);
  minimap_.draw(*shown, canvas);
}

void HudWidgets::icons(const DrivingHud& hud, const std::vector<UiNode>& nodes,
                       const HudCanvas& canvas) {
  // A text that is null or has no node goes without its icon and record.
  if (const UiNode* coins = nodeOf(nodes, hud.coinsText.get())) {
    UiRect box = iconBox(coins->rect, canvas);
    HudIcons::coin(canvas.draw, box.min + 0.5f * box.size, 0.5f * box.size.x);
    canvas.record(UiRecord::Kind::Image, "CoinIcon", "", box);
  }
  if (const UiNode* riders = nodeOf(nodes, hud.passengersText.get())) {
    UiRect box = iconBox(riders->rect, canvas);
    HudIcons::person(canvas.draw, box.min + 0.5f * box.size, 0.5f * box.size.x, hud::kText);
    canvas.record(UiRecord::Kind::Image, "PassengerIcon", "", box);
  }
  if (const UiNode* crashes = nodeOf(nodes, hud.crashesText.get())) {
    UiRect box = iconBox(crashes->rect, canvas);
    // The triangle reaches 1.1 radius to each side, so a radius of 0.45 of the box makes 0.495 and
    // keeps it inside; the coin's 0.5 would stick out.
    HudIcons::warning(canvas.draw, box.min + 0.5f * box.size, 0.45f * box.size.x, hud::kAccent);
    canvas.record(UiRecord::Kind::Image, "CrashIcon", "", box);
  }
}

}  // namespace fb
