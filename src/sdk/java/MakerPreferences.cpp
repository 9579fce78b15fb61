/*
 * Serves calls that arrive as a method name and a list of typed arguments from a key-value store.
 * `call` tries `read` and then `write`, and each matches both the name and the argument types. An
 * empty optional means the call was not recognised, and such calls are not recorded; a default
 * JavaValue means it was handled and has nothing to return.
 */
#include "sdk/java/MakerPreferences.h"

namespace fb {

namespace {

constexpr JavaType kString = JavaType::String;

// The stored value when it has the default's type, else the default.
JavaValue valueOr(const MakerPreferenceFile::Value* stored, const JavaValue& fallback) {
  // A null `stored` fails all three type tests, so an absent key ends at the default just as a
  // value of another type does.
  if (const auto* i = stored ? std::get_if<std::int32_t>(stored) : nullptr) {
    if (std::holds_alternative<std::int32_t>(fallback)) return JavaValue(*i);
  }
  if (const auto* f = stored ? std::get_if<float>(stored) : nullptr) {
    if (std::holds_alternative<float>(fallback)) return JavaValue(*f);
  }
  if (const auto* s = stored ? std::get_if<std::string>(stored) : nullptr) {
    if (std::holds_alternative<std::string>(fallback)) return JavaValue(*s);
  }
  return fallback;
}

// Picks out only the value, leaving the key in args[0] to the caller. An empty result is no error:
// it lets `write` go on to its other methods.
std::optional<MakerPreferenceFile::Value> storable(std::string_view method, JavaArgs args) {
  if (method == "putInt" && takes(args, {kString, JavaType::Int})) {
    return std::get<std::int32_t>(args[1]);
  }
  if (method == "putFloat" && takes(args, {kString, JavaType::Float})) {
    return std::get<float>(args[1]);
  }
  if (method == "putString" && takes(args, {kString, kString})) {
    return std::get<std::string>(args[1]);
  }
  return std::nullopt;
}

}  // namespace

MakerPreferences::MakerPreferences(std::shared_ptr<JavaCallRecord> record, Log& log,
                                   std::optional<std::filesystem::path> file)
    : record_(std::move(record)), log_(log), file_(std::move(file)) {}

std::optional<JavaValue> MakerPreferences::callStatic(std::string_view method, JavaArgs args) {
  if (method != "getInstance" || !takes(args, {JavaType::Object})) return std::nullopt;
  record_->add(kClassName, method, args);
  // Called only for its effect: the file is loaded now rather than in the middle of the first read
  // or write.
  store();
  // shared_from_this needs this object to be owned by a shared_ptr already, and throws otherwise.
  return JavaValue(std::in_place_type<std::shared_ptr<JavaHost>>, shared_from_this());
}

std::optional<JavaValue> MakerPreferences::call(std::string_view method, JavaArgs args) {
  std::optional<JavaValue> result = read(method, args);
  if (!result) result = write(method, args);
  if (result) record_->add(kClassName, method, args);
  return result;
}

std::optional<JavaValue> MakerPreferences::read(std::string_view method, JavaArgs args) {
  const bool typed = (method == "getString" && takes(args, {kString, kString})) ||
                     (method == "getInt" && takes(args, {kString, JavaType::Int})) ||
                     (method == "getFloat" && takes(args, {kString, JavaType::Float}));
  // The default's type alone says which stored type is wanted: getInt with default 7 passes an
  // int, so a stored float is passed over and 7 comes back.
  if (typed) return valueOr(store().find(std::get<std::string>(args[0])), args[1]);
  if (method == "contains" && takes(args, {kString})) {
    return JavaValue(store().find(std::get<std::string>(args[0])) != nullptr);
  }
  return std::nullopt;
}

std::optional<JavaValue> MakerPreferences::write(std::string_view method, JavaArgs args) {
  if (std::optional<MakerPreferenceFile::Value> value = storable(method, args)) {
    store().put(std::get<std::string>(args[0]), std::move(*value));
  } else if (method == "remove" && takes(args, {kString})) {
    store().remove(std::get<std::string>(args[0]));
  } else if (method == "clear" && takes(args, {})) {
    store().clear();
  } else if (method == "apply" && takes(args, {})) {
    store().apply();
  } else {
    return std::nullopt;
  }
  return JavaValue();
}

MakerPreferenceFile& MakerPreferences::store() {
  // Nothing here resets `store_`, so once built the same store serves every later call.
  if (!store_) store_.emplace(log_, file_);
  return *store_;
}

}  // namespace fb
