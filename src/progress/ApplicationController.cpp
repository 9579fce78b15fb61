/*
 * Passes the mode, remembered level and inventory item straight to DataController's static
 * accessors, while the level being played stays in the engine's statics. The remembered level is
 * stored under the selected mode, so set the mode before reading or writing it.
 */
#include "progress/ApplicationController.h"

#include "engine/Published.h"
#include "progress/DataController.h"

namespace fb {

namespace {
struct Selection {
  int SelectedLevel = 0;
};
}  // namespace

ClassInfo ApplicationController::describe() {
  return ClassInfo("ApplicationController");
}

ApplicationController* ApplicationController::instance() {
  return published<ApplicationController>().lookUp();
}

void ApplicationController::onCreate() {
  published<ApplicationController>().publish(this);
}

int ApplicationController::SelectedGameMode() {
  return DataController::lastSelectedGameMode();
}
void ApplicationController::setSelectedGameMode(int mode) {
  DataController::setLastSelectedGameMode(mode);
}
int ApplicationController::LastSelectedLevel() {
  return DataController::lastSelectedLevel();
}
void ApplicationController::setLastSelectedLevel(int level) {
  DataController::setLastSelectedLevel(level);
}
int ApplicationController::SelectedInventoryItem() {
  return DataController::lastSelectedInventoryItem();
}
void ApplicationController::setSelectedInventoryItem(int item) {
  DataController::setLastSelectedInventoryItem(item);
}
// Hands out the slot itself, so callers select a level by assigning to the result; nothing reaches
// the preferences.
int& ApplicationController::SelectedLevel() {
  return Engine::current().statics().get<Selection>().SelectedLevel;
}

}  // namespace fb
