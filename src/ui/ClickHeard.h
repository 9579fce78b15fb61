#pragma once

#include <functional>

namespace fb {

class GameObject;

/// Who is told of every player's click that reaches an object, once per running game (a run's
/// recording): the window's, a script's and the autopilot's clicks all come through
/// `clickObject`.
class ClickHeard {
 public:
  using Ear = std::function<void(const GameObject&)>;

  /// Replaces the one listening (none without a running game); an empty ear stops it.
  static void listen(Ear ear);
  static void heard(const GameObject& object);
};

}  // namespace fb
