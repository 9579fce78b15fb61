#pragma once

#include <string>

#include "sdk/java/JavaObject.h"

namespace fb {

/// The maker's Android-side preference store (`com.korvane.pref.AppPreferences`), separate from
/// the game's save store. Each operation is one call on the Java object that `getInstance` gave
/// for the current activity at the first use.
class AppPreferences {
 public:
  static std::string GetString(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& value);
  static int GetInt(const std::string& key);
  static int GetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key);
  static float GetFloat(const std::string& key, float value);
  /// Stores a string, exactly as SetString does, whatever its name says.
  static void GetFloat(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void Save();

 private:
  static const JavaObject& appPreferences();
};

}  // namespace fb
