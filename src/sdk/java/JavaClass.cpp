#include "sdk/java/JavaClass.h"

#include "engine/Engine.h"
#include "sdk/java/JavaBridge.h"
#include "sdk/java/JavaHost.h"

namespace fb {

JavaClass::JavaClass(std::string_view name)
    : name_(name), host_(Engine::current().service<JavaBridge>().findClass(name)) {
  if (!host_) Engine::current().service<JavaBridge>().report("class " + name_ + " not found");
}

std::optional<JavaValue> JavaClass::invokeStatic(std::string_view method, JavaArgs args) const {
  if (!host_) return std::nullopt;  // reported when the class was looked up
  std::optional<JavaValue> result = host_->callStatic(method, args);
  if (!result) {
    Engine::current().service<JavaBridge>().report(name_ + " has no static method " +
                                                   std::string(method) + signatureOf(args));
  }
  return result;
}

std::optional<JavaValue> JavaClass::readStatic(std::string_view field) const {
  if (!host_) return std::nullopt;
  std::optional<JavaValue> value = host_->getStatic(field);
  if (!value) {
    Engine::current().service<JavaBridge>().report(name_ + " has no static field " +
                                                   std::string(field));
  }
  return value;
}

}  // namespace fb
