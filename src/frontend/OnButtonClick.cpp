/*
 * Makes a click on a grid button choose a level: the number is read from the button's own caption,
 * stored zero-based, and the menu is then sent to the garage.
 */
#include "frontend/OnButtonClick.h"

#include <charconv>

#include "frontend/LevelSelection.h"
#include "frontend/LoadingController.h"
#include "frontend/MainMenuManager.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace fb {

void OnButtonClick::onFirstFrame() {
  loadingController = LoadingController::instance();
  levelSelection = LevelSelection::Instance();
  dataController = DataController::instance();
  if (auto* b = gameObject().getComponent<Button>()) {
    Ref<OnButtonClick> self(this);
    // The handler keeps a Ref and resolves it at each click, so a Ref that yields null makes the
    // click do nothing.
    b->onClick.add([self] {
      if (OnButtonClick* click = self.get()) click->clicked();
    });
  }
}

void OnButtonClick::clicked() {
  MainMenuManager* menu = MainMenuManager::instance();
  if (menu) menu->ActivateFakeLoading();
  GameObject* label = gameObject().child(1);
  Text* text = label ? label->getComponent<Text>() : nullptr;
  int n = 0;
  if (text) std::from_chars(text->text.data(), text->text.data() + text->text.size(), n);
  // Captions count from 1 and stored levels from 0: "5" selects level 4.
  ApplicationController::SelectedLevel() = n - 1;
  DataController::setLastSelectedLevel(n - 1);
  if (menu) menu->OnclickBtn(MainMenuManager::Garage);
}

}  // namespace fb
