/*
 * Builds the key-binding panel and the settings button that opens it. The panel joins the menu's
 * CanvasList, and the button is bound to its index there. The rebinding controls carry the shared
 * prefix in their names and get no click handler here; only the opening and back buttons are
 * bound. Positions from controls.json are applied last, once the objects exist.
 */
#include "scenes/ControlsSection.h"

#include <string>

#include "content/GameContent.h"
#include "engine/Engine.h"
#include "frontend/MainMenuManager.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneKit.h"
#include "scenes/UiPlacements.h"
#include "ui/Button.h"

namespace fb {

namespace {
// The actions the window binds, by their store names, in the order shown: driving, then the
// bus's lamps and horn, then the window's own.
constexpr const char* kBindings[] = {"throttle", "reverse",    "steerLeft",     "steerRight",
                                     "brake",    "handbrake",  "door",          "camera",
                                     "horn",     "headlights", "indicatorLeft", "indicatorRight",
                                     "back",     "screenshot", "fullscreen"};

Button& menuButton(SceneKit& kit, const std::string& name, GameObject* parent,
                   const std::string& caption) {
  return kit.button(name, parent, caption, /*gameplayClick=*/false);
}

std::string named(const char* what) {
  return std::string(MainMenuScene::kRebindPrefix) + what;
}
}  // namespace

void ControlsSection::build(SceneKit& kit, MainMenuManager& menu, GameObject& settings) {
  // The panel becomes a sibling of the settings panel, so `settings` must have a parent.
  GameObject& canvas = *settings.parent();
  GameObject& panel = kit.panel("ControlsPanel", &canvas);
  menu.CanvasList.emplace_back(&panel);
  // Taken right after the push, so it is the new panel's own slot: with three panels already
  // listed, the index is 3. Another push in between would make the button open the wrong one.
  const int index = static_cast<int>(menu.CanvasList.size()) - 1;
  menuButton(kit, "ControlsButton", &settings, "Controls...")
      .onClick.bind(menu, "OnclickBtn", index);

  kit.text("Title", &panel, "Controls");
  GameObject& grid = kit.object("Bindings", &panel);
  for (const char* binding : kBindings) menuButton(kit, named(binding), &grid, binding);
  menuButton(kit, named("onScreen"), &panel, "On-screen controls");
  menuButton(kit, named("reset"), &panel, "Reset to defaults");
  kit.text(named("notice"), &panel, "");
  menuButton(kit, "BackButton", &panel, "Back").onClick.bind(menu, "BackBTnClik");
  UiPlacements::apply(canvas, GameContent::defaultDir() / "ui" / "controls.json",
                      Engine::current().log());
}

}  // namespace fb
