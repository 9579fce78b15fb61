/*
 * Builds a record when called without arguments, its memory figure 0 until filled; other argument
 * lists give nullopt.
 */
#include "sdk/java/AndroidMemoryInfoClass.h"

#include <memory>

namespace fb {

std::optional<JavaValue> AndroidMemoryInfoClass::construct(JavaArgs args) {
  if (!takes(args, {})) return std::nullopt;
  return JavaValue(std::in_place_type<std::shared_ptr<JavaHost>>,
                   std::make_shared<AndroidMemoryInfo>());
}

}  // namespace fb
