#include "sdk/java/MakerInitializer.h"

namespace fb {

namespace {
constexpr JavaType kObject = JavaType::Object;
constexpr JavaType kString = JavaType::String;
constexpr JavaType kLong = JavaType::Long;
}  // namespace

std::optional<JavaValue> MakerInitializer::callStatic(std::string_view method, JavaArgs args) {
  if (method != "getInstance" || !takes(args, {kObject})) return std::nullopt;
  record_->add(kClassName, method, args);
  return JavaValue(std::in_place_type<std::shared_ptr<JavaHost>>, shared_from_this());
}

std::optional<JavaValue> MakerInitializer::call(std::string_view method, JavaArgs args) {
  if (!known(method, args)) return std::nullopt;
  record_->add(kClassName, method, args);
  return JavaValue();
}

bool MakerInitializer::known(std::string_view method, JavaArgs args) {
  if (method == "CurrentLoadedScene") return takes(args, {kObject, kString, kString, kString});
  if (method == "SetHandler" || method == "CancelToClose") return takes(args, {kObject});
  if (method == "updateWaitTime") return takes(args, {kLong});
  if (method == "ReadyToClose") return takes(args, {kObject, kLong});
  return false;
}

}  // namespace fb
