#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fb {

class Engine;
class GameObject;

/// The window a run plays in, as the runner and a script's window verbs reach it: how it
/// steps frames, takes screenshots, presses keys and tells what it drew. A headless run has
/// none.
class ScriptWindow {
 public:
  virtual ~ScriptWindow() = default;

  /// Opens the window on the running game and gives it its sound; false (logged) when there is
  /// no display, and the run goes on headless.
  virtual bool attach(Engine& engine) = 0;
  /// Closes the window, before the game shuts down.
  virtual void detach() = 0;
  /// One frame at the window's pace; false once the player closed it.
  virtual bool frame() = 0;

  /// A PNG of the next frame drawn.
  virtual void screenshot(const std::filesystem::path& file) = 0;
  /// Frames a second, over the last second.
  virtual double fps() const = 0;
  /// `frames n=N median=MS p99=MS longest=MS`: how long the last frames took (up to 1023).
  virtual std::string frames() const = 0;
  /// `allocations frames=N per-frame=A`: the heap allocations made within the frames drawn since
  /// the last call (since the window opened, for the first), per frame; the lines a script runs
  /// between frames are not counted. `allocations not counted …` when the program counts none.
  virtual std::string allocations() = 0;
  /// `ui KIND NAME "TEXT" X,Y,W,H`, one line for each thing the UI drew in the last frame.
  virtual std::vector<std::string> drawn() const = 0;
  /// `drive throttle=T steer=S brake=B`: what the keys and pads ask of the bus now.
  virtual std::string drive() const = 0;
  /// A key pressed or let go as the player would; false for a key name SDL does not know.
  virtual bool key(const std::string& name, bool down) = 0;
  /// What a mouse line does: the left button down or up, or the pointer moved.
  enum class Mouse { Down, Up, Move };
  /// The mouse used as the player would, at window pixels (`x`, `y`).
  virtual void mouse(Mouse what, float x, float y) = 0;
  /// Makes the window `w` by `h` pixels, from the next frame on.
  virtual void resize(int w, int h) = 0;
  /// A script's `click` on `object`: what the window works itself (its display and key
  /// settings) hears it as it hears the mouse's.
  virtual void clicked(GameObject& object) = 0;
  /// The name of the object drawn at window pixel (`x`, `y`) from the camera as it is now, or
  /// `sky` where nothing is.
  virtual std::string pick(float x, float y) = 0;
  /// Where the objects named `name` show from the camera as it is now: `X,Y,W,H pixels=N`, the
  /// window pixels' rectangle round what is drawn of them and the pixels drawn, or `hidden`.
  virtual std::string locate(const std::string& name) = 0;
};

}  // namespace fb
