#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace fb {

/// A program that runs the engine itself in the window (a replay's viewer): it hears the keys
/// first and the mouse dragged, and runs the engine frames in place of the pacer, given each
/// frame's wall time. While it is set nothing the player presses drives the bus, no ad is shown
/// (nor pressed) and losing the focus pauses no game.
struct WindowTakeover {
  /// A key by SDL's name of it, going down (not repeats) or up; true when it was taken.
  std::function<bool(const std::string& key, bool down)> key;
  /// The mouse moved this many window pixels with its left button held.
  std::function<void(glm::vec2 moved)> drag;
  std::function<void(double wallSeconds)> run;
};

}  // namespace fb
