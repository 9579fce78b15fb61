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
constexpr Placed kHintPanel{kTop, {0, 130}, {760, 70}};
constexpr Placed kHintText{kCentre, {0, 0}, {720, 44}};
// Along the bottom of the level start's card.
constexpr Placed kHowToDrivePlace{kBottom, {0, -36}, {680, 40}};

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
  GameObject& panel = kit.object("HintPanel", hud, false);
  panel.addComponent<Image>();
  place(panel, kHintPanel);
  hints.HintPanel = &panel;
  hints.HintText = &kit.text("HintText", &panel, "");
  place(hints.HintText->gameObject(), kHintText);

  if (GameObject* start = gm.panel(GameManager::LevelStartPanel)) {
    place(kit.text(kHowToDrive, start, texts.howToDrive).gameObject(), kHowToDrivePlace);
  }
}

}  // namespace fb
