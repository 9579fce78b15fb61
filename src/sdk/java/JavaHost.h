#pragma once

#include <optional>
#include <string_view>

#include "sdk/java/JavaValue.h"

namespace fb {

/// What stands behind a Java class or object on the bridge: a host implementation answers the
/// members it has and nullopt for any other, which the bridge reports as a missing member, as
/// the Java side would. A class answers static calls, static fields and construction; an object
/// answers its methods and fields. One host may be both (a class whose instance is a singleton).
class JavaHost {
 public:
  virtual ~JavaHost() = default;

  /// The Java name of its class ("java.lang.Runtime").
  virtual std::string_view className() const = 0;
  /// How a record of calls shows it as an argument.
  virtual std::string_view label() const { return className(); }

  virtual std::optional<JavaValue> callStatic(std::string_view /*method*/, JavaArgs /*args*/) {
    return std::nullopt;
  }
  virtual std::optional<JavaValue> getStatic(std::string_view /*field*/) { return std::nullopt; }
  virtual std::optional<JavaValue> construct(JavaArgs /*args*/) { return std::nullopt; }
  virtual std::optional<JavaValue> call(std::string_view /*method*/, JavaArgs /*args*/) {
    return std::nullopt;
  }
  virtual std::optional<JavaValue> get(std::string_view /*field*/) { return std::nullopt; }
};

}  // namespace fb
