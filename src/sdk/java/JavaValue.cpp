#include "sdk/java/JavaValue.h"

#include <array>

namespace fb {

JavaType typeOf(const JavaValue& value) {
  return static_cast<JavaType>(value.index());
}

std::string_view javaName(JavaType type) {
  static constexpr std::array<std::string_view, 8> kNames{"void",  "boolean", "int",    "long",
                                                          "float", "double",  "String", "Object"};
  return kNames[static_cast<std::size_t>(type)];
}

bool takes(JavaArgs args, std::initializer_list<JavaType> parameters) {
  if (args.size() != parameters.size()) return false;
  const JavaType* expected = parameters.begin();
  for (const JavaValue& arg : args) {
    JavaType type = typeOf(arg);
    bool nullObject = type == JavaType::Void && *expected == JavaType::Object;
    if (type != *expected && !nullObject) return false;
    ++expected;
  }
  return true;
}

std::string signatureOf(JavaArgs args) {
  std::string text = "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    text += javaName(typeOf(args[i]));
  }
  return text + ")";
}

}  // namespace fb
