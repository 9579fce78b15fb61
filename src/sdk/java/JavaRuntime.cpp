#include "sdk/java/JavaRuntime.h"

namespace fb {

std::optional<JavaValue> JavaRuntime::callStatic(std::string_view method, JavaArgs args) {
  if (method != "getRuntime" || !takes(args, {})) return std::nullopt;
  return JavaValue(std::in_place_type<std::shared_ptr<JavaHost>>, shared_from_this());
}

std::optional<JavaValue> JavaRuntime::call(std::string_view method, JavaArgs args) {
  if (!takes(args, {})) return std::nullopt;
  if (method == "maxMemory")
    return JavaValue(std::in_place_type<std::int64_t>, memory_->maxMemory());
  if (method == "totalMemory")
    return JavaValue(std::in_place_type<std::int64_t>, memory_->totalMemory());
  if (method == "freeMemory")
    return JavaValue(std::in_place_type<std::int64_t>, memory_->freeMemory());
  return std::nullopt;
}

}  // namespace fb
