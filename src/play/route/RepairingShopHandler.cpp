/*
 * Names the repair shop component, whose lists are read from outside.
 */
#include "play/route/RepairingShopHandler.h"

namespace fb {

ClassInfo RepairingShopHandler::describe() {
  return ClassInfo("RepairingShopHandler");
}

}  // namespace fb
