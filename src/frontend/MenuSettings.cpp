#include "frontend/MenuSettings.h"

#include "platform/Engine.h"

namespace fb {

MenuSettings& MenuSettings::current() {
  return Engine::current().statics().get<MenuSettings>();
}

}  // namespace fb
