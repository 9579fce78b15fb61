#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "sdk/java/JavaValue.h"

namespace fb {

/// A Java object reached through the bridge, or null. Calls go by method name with typed
/// arguments (`runtime.call<std::int64_t>("maxMemory")`); a call the object cannot answer (a
/// missing method, a wrong argument type, a null object) or a result of another type than asked
/// is an error line and gives the type's zero, never a crash. Copies share the one Java object.
class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<JavaHost> host) : host_(std::move(host)) {}

  /// A new object of that class, made by its constructor for these arguments.
  template <class... A>
  static JavaObject create(std::string_view className, const A&... args);

  template <class R = void, class... A>
  R call(std::string_view method, const A&... args) const;
  template <class R>
  R get(std::string_view field) const;

  explicit operator bool() const { return host_ != nullptr; }
  const std::shared_ptr<JavaHost>& host() const { return host_; }

 private:
  static JavaObject construct(std::string_view className, JavaArgs args);
  std::optional<JavaValue> invoke(std::string_view method, JavaArgs args) const;
  std::optional<JavaValue> read(std::string_view field) const;

  std::shared_ptr<JavaHost> host_;
};

/// The argument conversions: each C++ type goes as the one Java type it stands for.
inline JavaValue toJava(bool v) {
  return JavaValue(std::in_place_type<bool>, v);
}
inline JavaValue toJava(std::int32_t v) {
  return JavaValue(std::in_place_type<std::int32_t>, v);
}
inline JavaValue toJava(std::int64_t v) {
  return JavaValue(std::in_place_type<std::int64_t>, v);
}
inline JavaValue toJava(float v) {
  return JavaValue(std::in_place_type<float>, v);
}
inline JavaValue toJava(double v) {
  return JavaValue(std::in_place_type<double>, v);
}
inline JavaValue toJava(const char* v) {
  return JavaValue(std::in_place_type<std::string>, v);
}
inline JavaValue toJava(const std::string& v) {
  return JavaValue(std::in_place_type<std::string>, v);
}
inline JavaValue toJava(const JavaObject& v) {
  return JavaValue(std::in_place_type<std::shared_ptr<JavaHost>>, v.host());
}

/// Reports a result of the wrong type for `member` (the bridge's error line).
void reportJavaResult(std::string_view member, const JavaValue& got, JavaType wanted);

template <class R>
constexpr JavaType javaTypeOf() {
  if constexpr (std::is_same_v<R, bool>) return JavaType::Boolean;
  if constexpr (std::is_same_v<R, std::int32_t>) return JavaType::Int;
  if constexpr (std::is_same_v<R, std::int64_t>) return JavaType::Long;
  if constexpr (std::is_same_v<R, float>) return JavaType::Float;
  if constexpr (std::is_same_v<R, double>) return JavaType::Double;
  if constexpr (std::is_same_v<R, std::string>) return JavaType::String;
  return JavaType::Object;
}

/// A call's result as `R`. A failed call has been reported already and gives R's zero quietly.
template <class R>
R javaResult(const std::optional<JavaValue>& result, std::string_view member) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else {
    if (!result) return R{};
    if constexpr (std::is_same_v<R, JavaObject>) {
      if (const auto* host = std::get_if<std::shared_ptr<JavaHost>>(&*result)) {
        return JavaObject(*host);
      }
      // A null object comes back as nothing, as Java's null does.
      if (std::holds_alternative<std::monostate>(*result)) return JavaObject();
    } else if (const R* value = std::get_if<R>(&*result)) {
      return *value;
    }
    reportJavaResult(member, *result, javaTypeOf<R>());
    return R{};
  }
}

template <class... A>
JavaObject JavaObject::create(std::string_view className, const A&... args) {
  const std::array<JavaValue, sizeof...(A)> values{toJava(args)...};
  return construct(className, values);
}

template <class R, class... A>
R JavaObject::call(std::string_view method, const A&... args) const {
  const std::array<JavaValue, sizeof...(A)> values{toJava(args)...};
  return javaResult<R>(invoke(method, values), method);
}

template <class R>
R JavaObject::get(std::string_view field) const {
  return javaResult<R>(read(field), field);
}

}  // namespace fb
