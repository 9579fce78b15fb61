/*
 * Answers the exit dialog: No steps back one menu panel, Yes saves progress and then quits.
 */
#include "frontend/ExitController.h"

#include "engine/Engine.h"
#include "frontend/MainMenuManager.h"
#include "progress/DataController.h"

namespace fb {

ClassInfo ExitController::describe() {
  return ClassInfo("ExitController").op("No", &ExitController::No).op("Yes", &ExitController::Yes);
}

void ExitController::onFirstFrame() {
  mainMenuManager = MainMenuManager::instance();
}

void ExitController::No() {
  if (MainMenuManager* menu = mainMenuManager.get()) menu->BackBtnClick();
}

void ExitController::Yes() {
  // Saving comes first, since nothing after quit() here could still write progress.
  DataController::save();
  Engine::current().device().quit();
}

}  // namespace fb
