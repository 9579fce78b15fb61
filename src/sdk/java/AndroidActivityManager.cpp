#include "sdk/java/AndroidActivityManager.h"

#include "sdk/java/AndroidMemoryInfo.h"

namespace fb {

std::optional<JavaValue> AndroidActivityManager::call(std::string_view method, JavaArgs args) {
  if (method != "getMemoryInfo" || !takes(args, {JavaType::Object})) return std::nullopt;
  const auto* host = std::get_if<std::shared_ptr<JavaHost>>(&args[0]);
  // Any other object, or null, is left alone, as the platform leaves what it cannot fill.
  if (auto* record = host ? dynamic_cast<AndroidMemoryInfo*>(host->get()) : nullptr) {
    record->fill(memory_->availMem());
  }
  return JavaValue();
}

}  // namespace fb
