#pragma once

#include <SDL_events.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "window/AdOverlay.h"
#include "window/CameraRig.h"
#include "window/CrashRumble.h"
#include "window/DisplayMenu.h"
#include "window/DisplaySettings.h"
#include "window/DrawList.h"
#include "window/DriveControls.h"
#include "window/FramePacer.h"
#include "window/FrameTimer.h"
#include "window/HudWidgets.h"
#include "window/KeyBindings.h"
#include "window/KeyNames.h"
#include "window/KeyRebinder.h"
#include "window/OnScreenChoice.h"
#include "window/SignalKeys.h"
#include "window/Theme.h"
#include "window/TouchControls.h"
#include "window/UiCaptions.h"
#include "window/UiFocus.h"
#include "window/UiNode.h"
#include "window/UiPointer.h"
#include "window/UiRecord.h"
#include "window/WindowOptions.h"
#include "window/WindowTakeover.h"

typedef struct _SDL_GameController SDL_GameController;

namespace fb {

class Engine;
class GameWindow;
class ImGuiLayer;
class SceneRenderer;
class UiPictures;

/// What the window presses on the player's behalf, by the game's names: the engine knows no
/// game, so the program hands them in.
struct WindowGameNames {
  /// The button the door key clicks.
  std::string doorButton;
  /// Buttons the back key clicks: the first of them that is shown and would react.
  std::vector<std::string> backButtons;
  /// `CLASS.OPERATION` called on the first active object of that class when the window loses
  /// the focus, while the setting `kPauseOnFocusLossKey` is on (it is by default).
  std::string focusLossOperation;
  /// The on-screen driving controls.
  TouchControlNames touch;
  /// What the names of the settings' rebind buttons start with (`KeyRebinder`).
  std::string rebindPrefix;
  /// What the names of the settings' display buttons start with (`DisplayMenu`).
  std::string displayPrefix;
  /// The texts that say which keys to press, the keys in braces (`KeyNames`).
  std::vector<std::string> keysTexts;
};

/// A game played in the window: each frame reads the player's keys, mouse and pads, runs one
/// engine frame of the time the wall clock took (clamped, in whole fixed steps: `FramePacer`),
/// then draws the scene and the UI and shows it. A click on a drawn button is the same click as
/// a script's.
class WindowSession {
 public:
  static constexpr const char* kPauseOnFocusLossKey = "window.pauseOnFocusLoss";

  /// nullptr, with the reason in the engine's log, when the window cannot open.
  static std::unique_ptr<WindowSession> open(Engine& engine, const WindowOptions& options,
                                             WindowGameNames names,
                                             std::filesystem::path screenshotDir);
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  /// One frame; false once the player has closed the window (nothing was run then).
  bool frame();
  /// Told of each engine frame the window runs (a recorder's): `before` just before it, with its
  /// length in fixed steps, and `after` once it has run.
  struct EngineFrameHooks {
    std::function<void(int steps)> before;
    std::function<void()> after;
  };
  void watchEngineFrames(EngineFrameHooks hooks) { engineFrameHooks_ = std::move(hooks); }
  /// While another program shows in the window's place (the replay viewer): the window hidden
  /// and frames that read no input, run no engine frame and draw nothing, until shown again.
  void setSuspended(bool suspended);
  /// The window's size in screen pixels, and whether it fills the screen.
  glm::vec2 windowSize() const;
  bool fullscreen() const;
  /// The engine run and the keys heard first by the program (see `WindowTakeover`).
  void takeOver(WindowTakeover takeover) { takeover_ = std::move(takeover); }

  /// The next frame drawn is saved as a PNG to `file`.
  void screenshot(std::filesystem::path file);
  double fps() const { return timer_.fps(); }
  FrameTimer::Spread frameSpread() const { return timer_.spread(); }
  /// What the UI drew in the last frame, and on a window of what size.
  const std::vector<UiRecord>& drawn() const { return drawn_; }
  glm::vec2 drawnOn() const { return drawnOn_; }
  DriveInput drive() const { return controls_.intent(); }
  /// Queues a key as if the player pressed (or let go of) it; false for a name SDL does not know.
  bool pushKey(const std::string& name, bool down);
  /// What the mouse does, in window pixels.
  enum class Mouse { Down, Up, Move };
  /// Queues the left mouse button going down or up, or the mouse moving, at `at`.
  void pushMouse(Mouse what, glm::vec2 at);
  /// Makes the window `size` pixels, as a player dragging its edge does.
  void resize(glm::ivec2 size);
  /// A click on a UI object, by the mouse or a script: the window's own settings (display, keys)
  /// step on when it is one of their buttons.
  void clicked(const GameObject& button);
  /// Draw calls of the scene in the last frame.
  int drawCalls() const;
  /// The name of the object drawn at window pixel `at` from the camera as it is now, or `sky`.
  std::string pick(glm::vec2 at);
  /// Where the objects of a name show on the screen from the camera as it is now: the window
  /// pixels' rectangle round what is drawn of them, and how many pixels of the drawable that is.
  struct Seen {
    glm::vec2 at;
    glm::vec2 size;
    int pixels = 0;
  };
  /// Nothing when none of them shows.
  std::optional<Seen> locate(const std::string& name);

 private:
  WindowSession(Engine& engine, std::unique_ptr<GameWindow> window, const WindowOptions& options,
                WindowGameNames names, std::filesystem::path screenshotDir);
  bool events();
  /// The player's controls handed to the bus, and its engine frame run by the pacer.
  void driveAndStep(double dt);
  void onMouse(const SDL_Event& e);
  void onKey(const SDL_KeyboardEvent& key);
  void onPad(const SDL_Event& e);
  void onPadButton(SDL_GameControllerButton button, bool down);
  /// Tab, Enter and, while no bus is to be driven, the arrows: the keys that work the focus.
  bool focusKey(const SDL_KeyboardEvent& key);
  bool focusPad(SDL_GameControllerButton button);
  /// A panel is up over the screen, or there are no driving controls: the arrows move the focus.
  bool navigating() const;
  /// What a key or pad button does when it goes down, other than driving.
  void press(WindowAction action);
  /// A lamp or horn key went down or up: true when it was one.
  bool signal(WindowAction action, bool down);
  /// Shakes the pads when the bus has crashed this frame.
  void rumble();
  void onWindow(const SDL_WindowEvent& e);
  void clickFirstShown(const std::vector<std::string>& names);
  /// Shows the window as `settings` say at once, and keeps them in the save store.
  void applyDisplay(const DisplaySettings& settings);
  void focusLost();
  void layoutUi(glm::vec2 size);
  ControlScheme scheme() const;
  void draw(double dt);
  void takeScreenshot();
  void noteStartUp();

  Engine& engine_;
  Theme theme_;
  UiCaptions captions_;
  std::unique_ptr<GameWindow> window_;
  std::unique_ptr<ImGuiLayer> imgui_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiPictures> pictures_;
  WindowGameNames names_;
  std::filesystem::path screenshotDir_;
  KeyBindings keys_;
  DriveControls controls_;
  SignalKeys signals_;
  BusSignals sentSignals_;  // what the lamp and horn keys last handed the vehicle
  CrashRumble rumble_;
  FrameTimer timer_;
  FramePacer pacer_;
  EngineFrameHooks engineFrameHooks_;
  bool suspended_ = false;
  std::optional<WindowTakeover> takeover_;
  /// The engine frame the particles were last advanced after.
  std::uint64_t particlesAt_ = 0;
  CameraRig camera_;
  DrawList drawList_;
  DrawList colliders_;
  /// The designers' debug view (F3): every collider drawn over the scene.
  bool showColliders_ = false;
  std::vector<UiNode> nodes_;
  std::vector<UiRecord> drawn_;
  glm::vec2 drawnOn_{0.0f};
  UiPointer pointer_;
  UiFocus focus_;
  AdOverlay ads_;
  TouchControls touch_;
  HudWidgets hud_;
  KeyRebinder rebinder_;
  OnScreenChoice onScreen_;
  /// The driving screen is up (its pedals laid out), and the game lets the bus be driven now.
  bool drivingScreen_ = false;
  bool drivable_ = false;
  DisplaySettings display_;
  DisplayMenu displayMenu_;
  KeyNames keyNames_;
  std::vector<SDL_GameController*> pads_;
  std::optional<std::filesystem::path> pendingShot_;
  DriveInput sent_;  // what the keys and pads last handed the vehicle
  std::chrono::steady_clock::time_point launched_;
  bool drewFirst_ = false;
  bool clickableYet_ = false;
};

}  // namespace fb
