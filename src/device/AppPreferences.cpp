/*
 * Forwards each preference operation to a single Java object, fetched at the first use and then
 * held in the engine's statics. Getters called without a default pass an empty string or zero, and
 * Save sends its own "apply" call, apart from the calls that put or remove values.
 */
#include "device/AppPreferences.h"

#include "engine/Engine.h"
#include "sdk/java/JavaBridge.h"
#include "sdk/java/JavaClass.h"

namespace fb {

namespace {
struct JavaSide {
  bool setUp = false;
  JavaObject appPreferences;
};
}  // namespace

// The reference points into the engine's statics, so callers use it at once rather than keep it.
const JavaObject& AppPreferences::appPreferences() {
  JavaSide& side = Engine::current().statics().get<JavaSide>();
  if (!side.setUp) {
    // Set before the Java calls, so the lookup is entered once, and the activity current at that
    // moment serves all later operations.
    side.setUp = true;
    JavaObject activity =
        JavaClass(JavaBridge::kPlayerClass).getStatic<JavaObject>("currentActivity");
    side.appPreferences = JavaClass("com.korvane.pref.AppPreferences")
                              .callStatic<JavaObject>("getInstance", activity);
  }
  return side.appPreferences;
}

std::string AppPreferences::GetString(const std::string& key) {
  return appPreferences().call<std::string>("getString", key, "");
}
std::string AppPreferences::GetString(const std::string& key, const std::string& value) {
  return appPreferences().call<std::string>("getString", key, value);
}
int AppPreferences::GetInt(const std::string& key) {
  return appPreferences().call<int>("getInt", key, 0);
}
int AppPreferences::GetInt(const std::string& key, int value) {
  return appPreferences().call<int>("getInt", key, value);
}
float AppPreferences::GetFloat(const std::string& key) {
  return appPreferences().call<float>("getFloat", key, 0.0f);
}
float AppPreferences::GetFloat(const std::string& key, float value) {
  return appPreferences().call<float>("getFloat", key, value);
}
// A string as the second argument selects this overload: GetFloat("k", "1.5") lands here, because
// a literal converts to std::string but not to float, and it writes through putString.
void AppPreferences::GetFloat(const std::string& key, const std::string& value) {
  appPreferences().call("putString", key, value);
}
bool AppPreferences::HasKey(const std::string& key) {
  return appPreferences().call<bool>("contains", key);
}
void AppPreferences::DeleteKey(const std::string& key) {
  appPreferences().call("remove", key);
}
void AppPreferences::DeleteAll() {
  appPreferences().call("clear");
}
void AppPreferences::SetString(const std::string& key, const std::string& value) {
  appPreferences().call("putString", key, value);
}
void AppPreferences::SetInt(const std::string& key, int value) {
  appPreferences().call("putInt", key, value);
}
void AppPreferences::SetFloat(const std::string& key, float value) {
  appPreferences().call("putFloat", key, value);
}
void AppPreferences::Save() {
  appPreferences().call("apply");
}

}  // namespace fb
