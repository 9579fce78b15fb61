#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "vehicle/DriveInput.h"
#include "window/UiNode.h"

namespace fb {

class GameObject;

/// The on-screen driving controls by the game's names for them.
struct TouchControlNames {
  std::string accelerate;
  std::string brake;
  std::string steerLeft;
  std::string steerRight;
  std::string wheel;
};

/// The vehicle's control schemes, as `VehicleController::mobileController` numbers them.
enum class ControlScheme { TouchScreen = 0, Gyro = 1, SteeringWheel = 2 };

/// The game's on-screen driving controls worked with the mouse, as a finger works them on a
/// phone: every scheme has the two pedals (held: full throttle, or full reverse, which brakes
/// first); the touch screen adds a left and a right button, the steering wheel a wheel turned by
/// dragging it sideways, and the tilt of the phone is the mouse's place across the window. Only
/// the scheme's own controls are shown.
class TouchControls {
 public:
  /// How far a wheel is dragged, in its own widths, for a full turn.
  static constexpr float kFullTurn = 0.5f;
  /// The middle of the window, as a fraction of its width, where a tilt steers nothing.
  static constexpr float kLevel = 0.05f;

  explicit TouchControls(TouchControlNames names) : names_(std::move(names)) {}

  /// The scheme from the vehicle's setting; an unknown number is the touch screen.
  static ControlScheme schemeOf(int mobileController);
  /// Takes out of `nodes` the controls (and what they hold) of the other schemes: of every
  /// scheme when none is shown.
  void hideOthers(std::optional<ControlScheme> shown, std::vector<UiNode>& nodes) const;

  /// The pointer went down at `at`: true when a driving control took it.
  bool press(const std::vector<UiNode>& nodes, glm::vec2 at);
  void move(glm::vec2 at);
  void release();
  /// Lets go, and forgets where the mouse was (it left the window).
  void reset();

  /// Whether the game shows its driving controls: the pedals are laid out, not faded away nor
  /// greyed out. While it hides them, nothing drives: not they, nor the keys, nor a pad.
  bool shown(const std::vector<UiNode>& nodes) const;
  /// What the controls ask of the bus on a window of `screen` pixels.
  DriveInput intent(ControlScheme scheme, glm::vec2 screen) const;

 private:
  bool isControl(const std::string& name) const;
  bool belongs(ControlScheme scheme, const std::string& name) const;
  float wheelTurn() const;

  TouchControlNames names_;
  Ref<GameObject> held_;
  UiRect heldRect_;
  glm::vec2 pressedAt_{0.0f};
  glm::vec2 pointer_{0.0f};
  bool pointerKnown_ = false;
};

}  // namespace fb
