/*
 * A wrong method or argument list gives nullopt, an unknown service an empty value; types are
 * tested before the string is read.
 */
#include "sdk/java/AndroidActivity.h"

namespace fb {

std::optional<JavaValue> AndroidActivity::call(std::string_view method, JavaArgs args) {
  if (method != "getSystemService" || !takes(args, {JavaType::String})) return std::nullopt;
  if (std::get<std::string>(args[0]) != "activity") return JavaValue();
  return JavaValue(std::in_place_type<std::shared_ptr<JavaHost>>, activityManager_);
}

}  // namespace fb
