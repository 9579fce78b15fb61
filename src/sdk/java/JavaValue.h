#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace fb {

class JavaHost;

/// A value crossing the Java bridge, typed as Java types it: nothing (void, or a null object),
/// boolean, int, long, float, double, String, or an object.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double,
                               std::string, std::shared_ptr<JavaHost>>;
/// A call's arguments, in order.
using JavaArgs = std::span<const JavaValue>;

/// The Java types, in the order of JavaValue's alternatives.
enum class JavaType { Void, Boolean, Int, Long, Float, Double, String, Object };

JavaType typeOf(const JavaValue& value);
/// "int", "long", "String", …, as Java writes them.
std::string_view javaName(JavaType type);
/// Whether `args` fit a method's parameter types; a null fits an object parameter.
bool takes(JavaArgs args, std::initializer_list<JavaType> parameters);
/// "(String, int)": the argument types, for messages.
std::string signatureOf(JavaArgs args);

}  // namespace fb
