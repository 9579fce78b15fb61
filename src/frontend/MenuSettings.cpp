/*
 * Hands out the one MenuSettings object kept in the running engine's statics.
 */
#include "frontend/MenuSettings.h"

#include "engine/Engine.h"

namespace fb {

MenuSettings& MenuSettings::current() {
  return Engine::current().statics().get<MenuSettings>();
}

}  // namespace fb
