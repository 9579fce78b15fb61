#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "device/MemoryState.h"
#include "engine/Ref.h"
#include "play/GameStatus.h"
#include "sdk/java/JavaCallRecord.h"

namespace fb {

class AdManager;
class GameObject;
class PrefStore;

/// The lines a script's `dump` prints: one line per thing, every number with three decimals and
/// every integer as an integer, so runs can be compared as text.
class Dump {
 public:
  static std::string number(double value);
  /// `object NAME active=… pos=… scale=…` then the UI state the object carries.
  static std::string object(const GameObject& object);
  /// `bus INDEX NAME active=… pos=… yaw=… scale=…` then the rigid body's state, if it has one:
  /// `kinematic=0|1 drag=… speed=KMH`.
  static std::string bus(int index, const GameObject& bus);
  /// `pref KEY TYPE VALUE`, sorted by key.
  static std::vector<std::string> prefs(const PrefStore& store);
  static std::string status(GameStatus status);
  static std::string traffic(int vehicles);
  /// `sound NAME t=SECONDS`.
  static std::string sound(std::string_view name, double time);
  /// The menu's panel stack, bottom to top (`panel INDEX NAME`, INDEX in the panel list), then
  /// `visible NAME` for every shown panel of the list.
  static std::vector<std::string> panels(const std::vector<Ref<GameObject>>& list,
                                         const std::vector<Ref<GameObject>>& stack);
  /// `quality LEVEL memory STATE`.
  static std::string quality(int level, Korvane::Quality::MemoryState state);
  /// `bridge METHOD ARG ARG …`: texts as they are (quoted when empty or spaced), numbers as
  /// numbers, objects by their label (`activity`), null as `null`.
  static std::string bridge(const JavaCallRecord::Call& call);
  /// `slot NAME empty|loading|ready|showing` for the ten full-screen slots, then
  /// `banner NAME id=ID loaded=0|1 showing=0|1 pending=0|1` for the two banner slots (ID is the
  /// unit id of the slot's view, `-` without one).
  static std::vector<std::string> ads(const AdManager& service);
  /// A text in double quotes, `"` and `\` escaped as a script writes them.
  static std::string quoted(const std::string& text);

 private:
  static std::string vector(const glm::vec3& v);
  static std::string placement(const GameObject& object);
  static std::string ui(const GameObject& object);
  static std::string javaArgument(const JavaValue& value);
};

}  // namespace fb
