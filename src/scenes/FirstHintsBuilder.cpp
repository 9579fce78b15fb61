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
constexpr Placed kHintTextPlace{kCentre, {0, 0}, {720, 44}};
// The lines along the bottom of the level start's card.
constexpr Placed kHowToDrivePlace{kBottom, {0, -138}, {660, 36}};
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
  GameObject& panel = kit.object("HintPanel", hud, false);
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
