#include "scenes/FirstHintsBuilder.h"

#include "content/PlayerTexts.h"
#include "play/FirstHints.h"
#include "play/GameManager.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenAnchors.h"

namespace fb {

namespace {
using namespace anchor;

struct Placed {
  glm::vec2 anchor;
  glm::vec2 at;
  glm::vec2 size;
};
// Under the level's name and goal, above the driving controls, clear of the corners' buttons.
// Under the level's description, between the next stop's card and the minimap.
constexpr Placed kHintPanel{kTop, {0, 186}, {540, 76}};
constexpr Placed kHintTextPlace{kCentre, {0, 0}, {510, 64}};
// The lines under the level start card's title, above its button.
constexpr Placed kHowToDrivePlace{kTop, {0, 96}, {540, 36}};
constexpr float kHowToDriveLineStep = 42;

void place(GameObject& o, const Placed& p) {
  SceneKit::layout(o, p.anchor, p.at, p.size);
}
}  // namespace

void FirstHintsBuilder::build(SceneKit& kit, GameManager& gm, const PlayerTexts& texts) {
  GameObject* hud = kit.world().find("HUD");
  FirstHints& hints = kit.object("FirstHints", hud).addComponent<FirstHints>();
  for (std::size_t i = 0; i < FirstHints::kMoments; ++i) {
    hints.texts[i] = texts.hint(FirstHints::kIds[i]);
  }
  // Inside the hints' own group, not on the HUD itself: a hint is no panel over the game, so it
  // takes no backdrop and leaves the controls under it in reach.
  GameObject& panel = kit.object("HintPanel", &hints.gameObject(), false);
  panel.addComponent<Image>();
  place(panel, kHintPanel);
  hints.HintPanel = &panel;
  hints.HintText = &kit.text(kHintText, &panel, "");
  place(hints.HintText->gameObject(), kHintTextPlace);

  GameObject* start = gm.panel(GameManager::LevelStartPanel);
  for (std::size_t i = 0; start && i < kHowToDriveLines; ++i) {
    const std::string& line = i < texts.howToDrive.size() ? texts.howToDrive[i] : "";
    Text& t = kit.text(kHowToDrive + std::to_string(i + 1), start, line);
    Placed at = kHowToDrivePlace;
    at.at.y += kHowToDriveLineStep * static_cast<float>(i);
    place(t.gameObject(), at);
  }
}

}  // namespace fb
