/*
 * Loads the main menu TimeToLoad seconds after the first frame.
 */
#include "frontend/SplashLoadingController.h"

#include "engine/Engine.h"
#include "frontend/Scenes.h"

namespace fb {

ClassInfo SplashLoadingController::describe() {
  return ClassInfo("SplashLoadingController").op("LoadScene", &SplashLoadingController::LoadScene);
}

void SplashLoadingController::onFirstFrame() {
  // The string has to match the operation name given in describe(), or the method is not found.
  invoke("LoadScene", TimeToLoad);
}

void SplashLoadingController::LoadScene() {
  Engine::current().scenes().load(static_cast<int>(Scenes::MainMenu));
}

}  // namespace fb
