#include "sdk/java/JavaObject.h"

#include "engine/Engine.h"
#include "sdk/java/JavaBridge.h"
#include "sdk/java/JavaHost.h"

namespace fb {

namespace {
JavaBridge& bridge() {
  return Engine::current().service<JavaBridge>();
}
}  // namespace

JavaObject JavaObject::construct(std::string_view className, JavaArgs args) {
  std::shared_ptr<JavaHost> javaClass = bridge().findClass(className);
  if (!javaClass) {
    bridge().report("class " + std::string(className) + " not found");
    return {};
  }
  std::optional<JavaValue> made = javaClass->construct(args);
  if (!made) {
    bridge().report(std::string(className) + " has no constructor " + signatureOf(args));
    return {};
  }
  return javaResult<JavaObject>(made, className);
}

std::optional<JavaValue> JavaObject::invoke(std::string_view method, JavaArgs args) const {
  if (!host_) {
    bridge().report(std::string(method) + " called on a null object");
    return std::nullopt;
  }
  std::optional<JavaValue> result = host_->call(method, args);
  if (!result) {
    bridge().report(std::string(host_->className()) + " has no method " + std::string(method) +
                    signatureOf(args));
  }
  return result;
}

std::optional<JavaValue> JavaObject::read(std::string_view field) const {
  if (!host_) {
    bridge().report("field " + std::string(field) + " read from a null object");
    return std::nullopt;
  }
  std::optional<JavaValue> value = host_->get(field);
  if (!value) {
    bridge().report(std::string(host_->className()) + " has no field " + std::string(field));
  }
  return value;
}

void reportJavaResult(std::string_view member, const JavaValue& got, JavaType wanted) {
  bridge().report(std::string(member) + " gave " + std::string(javaName(typeOf(got))) + ", not " +
                  std::string(javaName(wanted)));
}

}  // namespace fb
