#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/java/JavaObject.h"

namespace fb {

/// A Java class by its name ("java.lang.Runtime"), found in the running game's bridge: its static
/// methods and fields. A class the app lacks is an error line when it is looked up, and its
/// calls then give zeros.
class JavaClass {
 public:
  explicit JavaClass(std::string_view name);

  template <class R = void, class... A>
  R callStatic(std::string_view method, const A&... args) const {
    const std::array<JavaValue, sizeof...(A)> values{toJava(args)...};
    return javaResult<R>(invokeStatic(method, values), method);
  }
  template <class R>
  R getStatic(std::string_view field) const {
    return javaResult<R>(readStatic(field), field);
  }

  explicit operator bool() const { return host_ != nullptr; }
  const std::string& name() const { return name_; }

 private:
  std::optional<JavaValue> invokeStatic(std::string_view method, JavaArgs args) const;
  std::optional<JavaValue> readStatic(std::string_view field) const;

  std::string name_;
  std::shared_ptr<JavaHost> host_;
};

}  // namespace fb
