#include "sdk/java/EnginePlayer.h"

namespace fb {

std::optional<JavaValue> EnginePlayer::getStatic(std::string_view field) {
  if (field != "currentActivity") return std::nullopt;
  return JavaValue(std::in_place_type<std::shared_ptr<JavaHost>>, currentActivity_);
}

}  // namespace fb
