#include "audio/GameplaySoundController.h"

#include "platform/Published.h"

namespace fb {

ClassInfo GameplaySoundController::describe() {
  return ClassInfo("GameplaySoundController");
}

GameplaySoundController* GameplaySoundController::instance() {
  return published<GameplaySoundController>().lookUp();
}

void GameplaySoundController::playFromPool(AudioLibrary /*audioType*/) {}

}  // namespace fb
