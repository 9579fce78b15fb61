/*
 * Sends a click's sound to the one controller that `Gameplay` selects; the other never stands in
 * for it, so a missing controller ends in the error line.
 */
#include "audio/ButtonSound.h"

#include <string>

#include "audio/GameplaySoundController.h"
#include "audio/MenuSoundController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace fb {

void ButtonSound::onPointerClick() {
  if (Gameplay) {
    if (GameplaySoundController* sound = GameplaySoundController::instance()) {
      sound->playFromPool(Type);
      return;
    }
  } else if (MenuSoundController* sound = MenuSoundController::instance()) {
    sound->playFromPool(Type);
    return;
  }
  // Reached only when the selected controller has no instance.
  const char* controller = Gameplay ? "GameplaySoundController" : "MenuSoundController";
  Engine::current().log().error("ButtonSound on " + gameObject().name() + ": no " + controller +
                                " is loaded, so " + toString(Type) + " does not play");
}

}  // namespace fb
