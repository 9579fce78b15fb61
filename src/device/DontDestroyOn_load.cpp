/*
 * Delegates to the game object's keepAlive, at first frame rather than creation.
 */
#include "device/DontDestroyOn_load.h"

#include "engine/GameObject.h"

namespace fb {

void DontDestroyOn_load::onFirstFrame() {
  gameObject().keepAlive();
}

}  // namespace fb
