/*
 * Builds the level grid once and refreshes it for the chosen mode. onCreate sizes the button list,
 * onFirstFrame fills it with copies of the template, and UnlockingLevel then sets ticks, stars and
 * locks from the progress store and selects the furthest open level. That choice goes to the store
 * and to ApplicationController, and Play loads the stored scene. Code that touches a button allows
 * for an empty slot, since building can be skipped.
 */
#include "frontend/LevelSelection.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Published.h"
#include "frontend/LoadingController.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace fb {

ClassInfo LevelSelection::describe() {
  return ClassInfo("LevelSelection")
      .op("UnlockingLevel", &LevelSelection::UnlockingLevel)
      .op("Play", &LevelSelection::Play);
}

LevelSelection* LevelSelection::Instance() {
  return published<LevelSelection>().get();
}

void LevelSelection::onCreate() {
  published<LevelSelection>().publish(this);
  // Empty slots exist before the buttons do, so UnlockingLevel can index the list even if building
  // stops early. The max() keeps a negative count from becoming a huge size.
  button.assign(static_cast<std::size_t>(std::max(NumberOfLevels, 0)), Ref<GameObject>());
}

void LevelSelection::onFirstFrame() {
  loadingController = LoadingController::instance();
  dataController = DataController::instance();
  if (!buttonPrefab || !panelToAttachButtonsTo) {
    Engine::current().log().error("LevelSelection has no button template or grid to build");
    return;
  }
  World& world = gameObject().world();
  for (int i = 0; i < NumberOfLevels; ++i) {
    std::string label = std::to_string(i + 1);
    GameObject& copy = world.instantiate(*buttonPrefab, panelToAttachButtonsTo.get());
    copy.setName(label);
    copy.setActive(true);
    if (GameObject* number = copy.child(1)) {
      if (auto* text = number->getComponent<Text>()) text->text = label;
    }
    copy.transform().setLocalPosition(glm::vec3(0.0f));
    copy.transform().setLocalScale(glm::vec3(1.0f));
    button[static_cast<std::size_t>(i)] = &copy;
  }
}

void LevelSelection::showChild(GameObject& levelButton, std::size_t child, bool shown) {
  if (GameObject* c = levelButton.child(child)) c->setActive(shown);
}

void LevelSelection::lockButton(GameObject& levelButton, bool locked) {
  if (auto* b = levelButton.getComponent<Button>()) b->interactable = !locked;
  showChild(levelButton, 2, locked);
}

int LevelSelection::shownLevels(int mode) const {
  // With the default lists, mode 0 shows 10 buttons and an unlisted mode 7 shows all 18.
  if (mode < 0 || static_cast<std::size_t>(mode) >= ModeLevels.size()) return NumberOfLevels;
  return ModeLevels[static_cast<std::size_t>(mode)];
}

void LevelSelection::UnlockingLevel() {
  levelButtonsLength = NumberOfLevels;
  if (levelButtonsLength < 1) return;
  int candidate = 0;
  for (const Ref<GameObject>& b : button) {
    if (b) showChild(*b, 0, false);
  }
  DataController* store = dataController ? dataController.get() : DataController::instance();
  int shown = shownLevels(DataController::lastSelectedGameMode());
  // Button 2, labelled 3, gets its tick when level index 3 is unlocked.
  for (int i = 0; i < levelButtonsLength; ++i) {
    GameObject* b = button[static_cast<std::size_t>(i)].get();
    // Won: the level after it is open.
    if (b) showChild(*b, 3, store && store->GetUnlockLevel(i + 1));
  }
  showStars(DataController::lastSelectedGameMode(), shown);
  // Starts at 1, so the first level is never locked here and stays the choice when nothing else is
  // open.
  for (int i = 1; i < levelButtonsLength; ++i) {
    GameObject* b = button[static_cast<std::size_t>(i)].get();
    bool unlocked = store && store->GetUnlockLevel(i);
    if (b) lockButton(*b, !unlocked);
    // The highest open level the mode shows wins: with 10 shown and 1 to 10 unlocked, 10 is passed
    // over and candidate ends at 9.
    if (unlocked) {
      // Winning a mode's last level unlocks the one after it, which the mode hides.
      if (i < shown) candidate = i;
      Engine::current().log().info(std::to_string(i));
    }
  }
  lastSelectedLevel = candidate;
  GameObject* selected = button[static_cast<std::size_t>(candidate)].get();
  if (selected) showChild(*selected, 0, true);
  DataController::setLastSelectedLevel(candidate);
  // Copied from the store, so the write above has to come first.
  ApplicationController::SelectedLevel() = DataController::lastSelectedLevel();
  Engine::current().selected = selected;
}

// Needs levelButtonsLength, which UnlockingLevel sets before calling.
void LevelSelection::showStars(int mode, int shown) {
  constexpr int kMostStars = 3;
  for (int i = 0; i < levelButtonsLength; ++i) {
    GameObject* b = button[static_cast<std::size_t>(i)].get();
    GameObject* marker = b ? b->child(4) : nullptr;
    Text* text = marker ? marker->getComponent<Text>() : nullptr;
    if (!text) continue;
    int best = DataController::bestStars(mode, i);
    text->text = std::to_string(best) + "/" + std::to_string(kMostStars);
    marker->setActive(best > 0);
  }
  if (Text* total = starsTotal.get()) {
    // Only shown levels count towards the total: 10 levels give a maximum of 30 stars.
    int levels = std::min(shown, levelButtonsLength);
    total->text = std::to_string(DataController::modeStars(mode, levels)) + " / " +
                  std::to_string(levels * kMostStars) + " stars";
  }
}

void LevelSelection::Play() {
  if (LoadingController* loading = loadingController.get()) {
    loading->DisplayLoading(DataController::SceneToLoad());
  }
}

}  // namespace fb
