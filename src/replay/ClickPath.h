#pragma once

#include <string>

namespace fb {

class GameObject;
class World;

/// An object named by the names from its scene's root down, "Canvas/Toll/Cash": how a replay
/// knows again the button a recorded click reached.
class ClickPath {
 public:
  static std::string of(const GameObject& object);
  /// The object at `path`, an active one first where names repeat; null when none is there.
  static GameObject* find(const World& world, const std::string& path);
};

}  // namespace fb
