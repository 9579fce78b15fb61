/*
 * Runs the game in a window, one call of frame() at a time: the UI is laid out, the SDL queue
 * drained, the engine stepped, the scene, UI and ads drawn and swapped, and the rest of the frame
 * cap waited out. The layout is done twice, before the events so that clicks meet current nodes,
 * and again in draw() once the engine has moved on; nodes_, drivable_ and drivingScreen_ carry its
 * result between the steps. Player input ends either in the driving controls, handed to
 * VehicleInput, or in clicks and window actions. While a takeover is set, it runs in place of the
 * driving and engine step.
 */
#include "window/WindowSession.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "engine/Engine.h"
#include "physics/PhysicsWorld.h"
#include "sdk/ads/AdsSdk.h"
#include "store/PrefStore.h"
#include "ui/Button.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"
#include "window/GameWindow.h"
#include "window/HudCanvas.h"
#include "window/ImGuiLayer.h"
#include "window/SceneGather.h"
#include "window/SceneRenderer.h"
#include "window/Screenshot.h"
#include "window/UiHit.h"
#include "window/UiLayout.h"
#include "window/UiPainter.h"
#include "window/UiPictures.h"

namespace fb {

namespace {
// Seconds on SDL's high-resolution counter. The counter starts at no particular moment, so only
// the difference between two readings means anything.
double wallSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// How long a suspended frame waits: the other program's, not this one's, are drawn meanwhile.
constexpr Uint32 kSuspendedWaitMs = 30;

// Scales an SDL axis reading to about -1 to 1: 32767 gives 1.0, 16384 about 0.5, and the lowest
// reading, -32768, falls a hair below -1.
float axis(Sint16 value) {
  return static_cast<float>(value) / 32767.0f;
}

// Local time to the second. The stamp is eight digits, a dash and six digits, so its 15 characters
// and the terminator fit the buffer.
std::string stampedName() {
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  return std::string("screenshot-") + stamp + ".png";
}
}  // namespace

// Settles the display settings before the window exists, so that it opens in them straight away.
// Of the exceptions the constructor may throw, only std::runtime_error and its kinds become
// nullptr; others pass on to the caller.
std::unique_ptr<WindowSession> WindowSession::open(Engine& engine, const WindowOptions& options,
                                                   WindowGameNames names,
                                                   std::filesystem::path screenshotDir) {
  // A copy that the stored settings are written over. The session is built from it too, so
  // display_ and the frame cap start from what the window was opened with.
  WindowOptions shown = options;
  if (options.storedDisplay) {
    DisplaySettings::load(engine.service<PrefStore>(), DisplaySettings::of(options), engine.log())
        .applyTo(shown);
  }
  std::unique_ptr<GameWindow> window = GameWindow::open(shown, engine.log());
  if (!window) return nullptr;
  try {
    // Plain new, because the constructor is private and std::make_unique could not reach it.
    // Should it throw, the window has already been moved in and is destroyed with the half-built
    // session.
    return std::unique_ptr<WindowSession>(new WindowSession(
        engine, std::move(window), shown, std::move(names), std::move(screenshotDir)));
  } catch (const std::runtime_error& e) {
    engine.log().error(std::string("window: ") + e.what());
    return nullptr;
  }
}

// Members are built in the order the header declares them, and later ones lean on earlier ones:
// imgui_ needs window_ and theme_, and touch_, hud_, rebinder_ and others read names_, since the
// parameter it was moved from no longer holds the names. Reordering the fields in the header can
// break this.
WindowSession::WindowSession(Engine& engine, std::unique_ptr<GameWindow> window,
                             const WindowOptions& options, WindowGameNames names,
                             std::filesystem::path screenshotDir)
    : engine_(engine),
      theme_(Theme::load(options.ui / "theme.json", engine.log())),
      captions_(UiCaptions::load(options.ui / "captions.json", engine.log())),
      window_(std::move(window)),
      imgui_(std::make_unique<ImGuiLayer>(window_->sdl(), window_->glContext(), theme_.fonts,
                                          engine.log())),
      scene_(std::make_unique<SceneRenderer>(options.models, engine.log())),
      pictures_(std::make_unique<UiPictures>(options.pictures, engine.log())),
      names_(std::move(names)),
      screenshotDir_(std::move(screenshotDir)),
      keys_(KeyBindings::load(engine.service<PrefStore>(), engine.log())),
      timer_(options.frameCap),
      touch_(names_.touch),
      hud_(names_.touch, names_.doorButton),
      rebinder_(names_.rebindPrefix),
      onScreen_(names_.rebindPrefix),
      display_(DisplaySettings::of(options)),
      displayMenu_(names_.displayPrefix),
      keyNames_(names_.keysTexts),
      launched_(options.launched) {
  // The font is handed over by address. It comes from imgui_, which the destructor takes down
  // after scene_.
  scene_->signs().useFont(&imgui_->signFont());
  camera_.setStyle(CameraChoice::load(engine.service<PrefStore>(), engine.log()));
}

// The drawing parts go first, in the reverse of the order they were built. window_, whose GL
// context the ImGui layer was given, is destroyed only after this body has run.
WindowSession::~WindowSession() {
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  pictures_.reset();
  scene_.reset();
  imgui_.reset();
}

// What the player did meanwhile was done to the other program's window: dropped here.
void WindowSession::setSuspended(bool suspended) {
  // Without this, a second call with false would flush events the player has just made in the
  // shown window.
  if (suspended == suspended_) return;
  suspended_ = suspended;
  if (suspended) {
    SDL_HideWindow(window_->sdl());
  } else {
    // Flushed before the window is shown: what queued up while it was hidden is dropped, while the
    // events that showing and raising it cause still arrive.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_ShowWindow(window_->sdl());
    SDL_RaiseWindow(window_->sdl());
  }
}

bool WindowSession::frame() {
  if (suspended_) {
    // Pumping keeps the system from taking the program for hung; the flush then drops what came
    // in, requests to quit included, so a suspended frame goes on returning true.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Delay(kSuspendedWaitMs);
    timer_.begin(wallSeconds());  // the time away is no frame's
    return true;
  }
  double dt = timer_.begin(wallSeconds());
  layoutUi(windowSize());  // what the player clicks on
  if (!events()) return false;
  if (takeover_) {
    takeover_->run(dt);
  } else {
    driveAndStep(dt);
  }
  rumble();
  draw(dt);
  // Seconds to whole milliseconds, the fraction cut off: 0.0123 s left asks for 12 ms, so the wait
  // asked for is never longer than what is left.
  double wait = timer_.waitAfter(wallSeconds());
  if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  return true;
}

// intent() is read only once the touch input, whether the bus can be driven and the time passed
// have been put into controls_.
void WindowSession::driveAndStep(double dt) {
  controls_.touch(touch_.intent(scheme(), windowSize()));
  controls_.shown(drivable_);
  controls_.advance(static_cast<float>(dt));
  // Handed on only when it changes, so a script's `drive` holds until the player touches a key.
  DriveInput wanted = controls_.intent();
  if (wanted.throttle != sent_.throttle || wanted.steer != sent_.steer ||
      wanted.brake != sent_.brake || wanted.handbrake != sent_.handbrake) {
    VehicleInput::set(wanted);
    sent_ = wanted;
  }
  // The lamps and horn follow the same rule as the driving input: handed on only when they differ
  // from what was last sent.
  if (!(signals_.signals() == sentSignals_)) {
    VehicleInput::setSignals(signals_.signals());
    sentSignals_ = signals_.signals();
  }
  // A frame too short for a whole step gets 0, and neither the engine nor the hooks run. With 2
  // steps the engine runs one frame of 2 * kFixedStep, not two frames, and the before hook is told
  // 2.
  if (int steps = pacer_.steps(dt); steps > 0) {
    if (engineFrameHooks_.before) engineFrameHooks_.before(steps);
    engine_.frame(steps * Engine::kFixedStep);
    if (engineFrameHooks_.after) engineFrameHooks_.after();
  }
}

// Drains the queue, but a request to quit ends it at once and leaves the rest unread. Event types
// without a case go to onPad(), which ignores those it does not know.
bool WindowSession::events() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        onKey(e.key);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION:
        onMouse(e);
        break;
      case SDL_WINDOWEVENT:
        onWindow(e.window);
        break;
      default:
        onPad(e);
    }
  }
  return true;
}

// The ads on the screen hear the pointer first: a full-screen ad takes every press, as it covers
// the game, and a press that began beneath it comes to nothing.
void WindowSession::onMouse(const SDL_Event& e) {
  if (e.type == SDL_MOUSEMOTION) {
    glm::vec2 at(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
    // A drag is motion with the left button held, passed on as the distance moved since the last
    // motion event. touch_ and pointer_ still hear of the move afterwards.
    if (takeover_ && takeover_->drag && (e.motion.state & SDL_BUTTON_LMASK) != 0) {
      takeover_->drag(
          glm::vec2(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)));
    }
    touch_.move(at);
    pointer_.move(nodes_, at);
    return;
  }
  if (e.button.button != SDL_BUTTON_LEFT) return;
  glm::vec2 at(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
  // Watched, no ad is on the screen: the program's controls take the presses.
  if (takeover_) {
    if (e.type == SDL_MOUSEBUTTONDOWN) pointer_.press(nodes_, at);
    if (GameObject* button = e.type == SDL_MOUSEBUTTONUP ? pointer_.release(nodes_, at) : nullptr)
      clicked(*button);
    return;
  }
  if (e.type == SDL_MOUSEBUTTONDOWN) {
    // With a panel up over the driving screen navigating() is true, so a click on the panel does
    // not count as driving with the mouse.
    if (drivingScreen_ && !navigating()) onScreen_.mouseUsed();  // a mouse driver's controls
    // One press has one taker: the ads are asked first, then the driving controls, and only a
    // press both refuse reaches the buttons.
    if (!ads_.press(at) && !touch_.press(nodes_, at)) pointer_.press(nodes_, at);
    return;
  }
  touch_.release();
  if (ads_.release(engine_.service<AdsSdk>(), at)) {
    // The ad took this release. Releasing the pointer against an empty list ends the press it may
    // hold, and no button is clicked.
    pointer_.release({}, at);
  } else if (GameObject* button = pointer_.release(nodes_, at)) {
    clicked(*button);
  } else {
    rebinder_.cancel();
  }
}

// Each helper is offered the button and decides whether it is its own. The display menu answers
// with a whole new set of settings, or nothing for a button that is not its own.
void WindowSession::clicked(const GameObject& button) {
  if (rebinder_.clicked(button, keys_)) keys_.save(engine_.service<PrefStore>());
  onScreen_.clicked(button, engine_.service<PrefStore>(), scheme());
  if (std::optional<DisplaySettings> next = displayMenu_.clicked(button, display_)) {
    applyDisplay(*next);
  }
}

void WindowSession::onKey(const SDL_KeyboardEvent& key) {
  bool down = key.state == SDL_PRESSED;
  // A held key's repeats are the viewer's too: they would move the focus among the game's
  // buttons.
  if (takeover_ && (key.repeat || takeover_->key(SDL_GetScancodeName(key.keysym.scancode), down))) {
    return;
  }
  // The designers' key, never rebound: not a player's.
  if (key.keysym.scancode == SDL_SCANCODE_F3) {
    if (down && !key.repeat) showColliders_ = !showColliders_;
    return;
  }
  // Asked before the focus and the bindings, so that a key being bound, Enter for instance, does
  // not also press a button or act. Repeats are left out, so a key still held from before is not
  // taken.
  if (down && !key.repeat && rebinder_.key(key.keysym.scancode, keys_, wallSeconds())) {
    keys_.save(engine_.service<PrefStore>());
    return;
  }
  // Presses only, repeats included, so a held arrow keeps moving the focus. Releases pass by, so
  // letting go of a driving key still reaches controls_ when a panel has come up since it was
  // pressed.
  if (down && focusKey(key)) return;
  std::optional<WindowAction> action = keys_.actionOf(key.keysym.scancode);
  if (!action) return;
  switch (*action) {
    case WindowAction::Throttle:
    case WindowAction::Reverse:
    case WindowAction::SteerLeft:
    case WindowAction::SteerRight:
    case WindowAction::Brake:
    case WindowAction::Handbrake:
      controls_.key(*action, down);
      return;
    default:
      break;
  }
  // Repeats stop here: a held key toggles the full screen or steps the camera once, not over and
  // over.
  if (key.repeat || signal(*action, down)) return;
  if (down) press(*action);
}

// The lamps and the horn work while the bus can be driven; letting go of the horn always does.
bool WindowSession::signal(WindowAction action, bool down) {
  // A press while the bus cannot be driven gives false without reaching signals_. The caller then
  // tries press(), which has nothing to do for a lamp or the horn.
  return (drivable_ || !down) && signals_.key(action, down);
}

void WindowSession::rumble() {
  std::optional<CrashRumble::Shake> shake = rumble_.felt(engine_.world());
  if (!shake) return;
  // Scales a strength of 0 to 1 to SDL's 16-bit motor range: 0.5 gives 32767. A strength above 1
  // would not fit the type. Both motors of a pad get the same value.
  auto strength = static_cast<Uint16>(shake->strength * 65535.0f);
  for (SDL_GameController* pad : pads_) {
    SDL_GameControllerRumble(pad, strength, strength, shake->milliseconds);
  }
}

void WindowSession::press(WindowAction action) {
  if (action == WindowAction::Door) clickFirstShown({names_.doorButton});
  if (action == WindowAction::Back) clickFirstShown(names_.backButtons);
  if (action == WindowAction::Fullscreen) {
    DisplaySettings next = display_;
    // Flips what the window shows rather than display_, as the two can differ: resize() leaves the
    // full screen without touching display_.
    next.fullscreen = !window_->fullscreen();
    applyDisplay(next);
  }
  if (action == WindowAction::Screenshot) screenshot(screenshotDir_ / stampedName());
  if (action == WindowAction::Camera) {
    camera_.setStyle(CameraChoice::next(camera_.style()));
    CameraChoice::save(engine_.service<PrefStore>(), camera_.style());
  }
}

void WindowSession::onPad(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    // SDL also sends this event for pads already plugged in at the start, so they are opened here
    // as well. Here `which` is a device index; in the axis events below it is an instance id.
    if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
      pads_.push_back(pad);
      engine_.log().info(std::string("controls: pad ") + SDL_GameControllerName(pad));
    }
  } else if (e.type == SDL_CONTROLLERAXISMOTION) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.caxis.which);
    if (!pad) return;
    // Whichever axis moved, the stick and both triggers are read afresh, as pad() takes them
    // together. With two pads, the one moved last sets all three.
    controls_.pad(axis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX)),
                  axis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)),
                  axis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT)));
  } else if (e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP) {
    onPadButton(static_cast<SDL_GameControllerButton>(e.cbutton.button),
                e.type == SDL_CONTROLLERBUTTONDOWN);
  }
}

// A pad's brake button adds to the keys' brake rather than sharing its key's state.
void WindowSession::onPadButton(SDL_GameControllerButton button, bool down) {
  // The same order as for keys: a rebind that is waiting, then the focus, then the binding.
  // Releases skip the first two.
  if (down && rebinder_.button(button, keys_, wallSeconds())) {
    keys_.save(engine_.service<PrefStore>());
    return;
  }
  if (down && focusPad(button)) return;
  std::optional<WindowAction> action = keys_.actionOf(button);
  if (!action) return;
  if (*action == WindowAction::Brake) return controls_.padBrake(down);
  if (*action == WindowAction::Handbrake) return controls_.padHandbrake(down);
  if (*action == WindowAction::Throttle || *action == WindowAction::Reverse ||
      *action == WindowAction::SteerLeft || *action == WindowAction::SteerRight) {
    return controls_.key(*action, down);
  }
  if (signal(*action, down)) return;
  if (down) press(*action);
}

// The size and vsync are compared with display_, so it may be overwritten only after those tests.
// The full screen is settled before the size, so that a change to windowed with a new size sizes
// the window and not the full screen.
void WindowSession::applyDisplay(const DisplaySettings& settings) {
  if (settings.fullscreen != window_->fullscreen()) window_->setFullscreen(settings.fullscreen);
  if (settings.size != display_.size) window_->setSize(settings.size);
  if (settings.vsync != display_.vsync) window_->setVsync(settings.vsync);
  timer_.setCap(settings.frameCap);
  display_ = settings;
  display_.save(engine_.service<PrefStore>());
  engine_.log().info("window: " + DisplaySettings::sizeText(settings.size) +
                     (settings.fullscreen ? ", full screen" : ", windowed") +
                     (settings.vsync ? ", vsync" : ", no vsync") + ", frame cap " +
                     DisplaySettings::frameCapText(settings.frameCap));
}

// Goes by the last layoutUi(). A panel over the driving screen counts through its backdrop node; a
// menu counts because no pedals or wheel are laid out.
bool WindowSession::navigating() const {
  bool panel =
      std::any_of(nodes_.begin(), nodes_.end(), [](const UiNode& n) { return n.backdrop; });
  return panel || !drivingScreen_;
}

bool WindowSession::focusKey(const SDL_KeyboardEvent& key) {
  // The buttons lie beneath the ad, so the focus stays put and the key goes on to its binding.
  if (ads_.covers()) return false;
  switch (key.keysym.scancode) {
    case SDL_SCANCODE_TAB:
      focus_.next(nodes_, (key.keysym.mod & KMOD_SHIFT) != 0);
      return true;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      // When press() gives false, Enter is not used up and does what it is bound to.
      return focus_.press(nodes_);
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_RIGHT: {
      // While driving, the arrows are left to the bindings, which may steer with them.
      if (!navigating()) return false;
      SDL_Scancode c = key.keysym.scancode;
      // Window y grows downwards, so up is (0, -1).
      focus_.toward(nodes_, c == SDL_SCANCODE_UP     ? glm::vec2(0, -1)
                            : c == SDL_SCANCODE_DOWN ? glm::vec2(0, 1)
                            : c == SDL_SCANCODE_LEFT ? glm::vec2(-1, 0)
                                                     : glm::vec2(1, 0));
      return true;
    }
    default:
      return false;
  }
}

// Over a panel or a menu the d-pad moves the focus; A presses the button in focus, else does
// what it is bound to.
bool WindowSession::focusPad(SDL_GameControllerButton button) {
  if (ads_.covers()) return false;
  if (button != SDL_CONTROLLER_BUTTON_A && !navigating()) return false;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      // The comma runs the move and then returns true, so the d-pad press is used up whatever the
      // move found.
      return focus_.toward(nodes_, {0, -1}), true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return focus_.toward(nodes_, {0, 1}), true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return focus_.toward(nodes_, {-1, 0}), true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return focus_.toward(nodes_, {1, 0}), true;
    case SDL_CONTROLLER_BUTTON_A:
      return focus_.press(nodes_);
    default:
      return false;
  }
}

void WindowSession::onWindow(const SDL_WindowEvent& e) {
  if (e.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLost();
  if (e.event == SDL_WINDOWEVENT_LEAVE) touch_.reset();
}

// A key stands for a press of a button the player can see: the same click a mouse makes.
void WindowSession::clickFirstShown(const std::vector<std::string>& names) {
  if (ads_.covers()) return;  // the buttons are beneath the ad
  for (const std::string& name : names) {
    // Names with no object, objects without a Button, and buttons hidden or not pressable are
    // passed over. One list can thus name the buttons of several screens, its order deciding
    // between two shown at once.
    GameObject* o = engine_.world().find(name);
    Button* button = o ? o->getComponent<Button>() : nullptr;
    if (button && o->activeInHierarchy() && button->pressable()) {
      clickObject(*o);
      return;
    }
  }
}

void WindowSession::focusLost() {
  // Letting go comes before the early returns below, so that no pedal, key or horn stays held
  // while the player is elsewhere, whether or not the game gets paused.
  controls_.release();
  signals_.release();
  touch_.reset();
  if (takeover_) return;  // the game is not the player's to pause
  if (engine_.service<PrefStore>().getInt(kPauseOnFocusLossKey, 1) == 0) return;
  const std::string& what = names_.focusLossOperation;
  // Split at the first dot: `Game.pause` would be operation `pause` of class `Game`. A name
  // without a dot ends it here, with nothing logged.
  std::size_t dot = what.find('.');
  if (dot == std::string::npos) return;
  const ClassInfo* info = engine_.classes().find(what.substr(0, dot));
  const Operation* op = info ? info->find(what.substr(dot + 1)) : nullptr;
  Component* target = info ? engine_.world().findByClass(*info) : nullptr;
  if (!op || !target) return;  // nothing to pause here: a menu
  std::string error;
  // The operation is bound with no arguments; when that cannot be done, the reason is in `error`.
  std::optional<OpCall> call = op->with({}, error);
  if (!call) {
    engine_.log().error("window: on focus loss, " + error);
    return;
  }
  engine_.log().info("window: focus lost, " + what);
  call->run(*target);
}

// The game's UI without the driving controls of the other schemes (of every scheme unless the
// player asked for them), and the ads over it. Whether the bus can be driven is read first: the
// keys drive while the game shows its controls, drawn or not.
void WindowSession::layoutUi(glm::vec2 size) {
  // Watched, the ads were the recorded run's: they are left off the screen, out of the way of
  // the program's own controls.
  if (!takeover_) ads_.layout(engine_.service<AdsSdk>(), engine_.clock().unscaledTime(), size);
  // Built after the ads are laid out, as their banners are handed in here.
  UiLayout::build(engine_.world(), size, nodes_, ads_.banners());
  const TouchControlNames& t = names_.touch;
  drivingScreen_ = std::any_of(nodes_.begin(), nodes_.end(), [&t](const UiNode& n) {
    const std::string& name = n.object->name();
    return name == t.accelerate || name == t.brake || name == t.wheel;
  });
  drivable_ = touch_.shown(nodes_);
  bool drawn = onScreen_.shown(engine_.service<PrefStore>());
  // Last, because it changes nodes_: both flags above have to be read from the full list.
  touch_.hideOthers(drawn ? std::optional(scheme()) : std::nullopt, nodes_);
}

ControlScheme WindowSession::scheme() const {
  return TouchControls::schemeOf(VehicleController::mobileController());
}

void WindowSession::draw(double dt) {
  // The captions go into the world's texts before the layout further down, so a changed binding or
  // setting shows in this very frame.
  rebinder_.caption(engine_.world(), keys_, wallSeconds());
  onScreen_.caption(engine_.world(), engine_.service<PrefStore>(), scheme());
  displayMenu_.caption(engine_.world(), display_);
  keyNames_.fill(engine_.world(), keys_);
  glm::ivec2 pixels = window_->drawableSize();
  CameraShot shot = camera_.aim(engine_.world(), dt, engine_.services().find<PhysicsWorld>());
  // The particles move with the game's time: a frame that ran no engine frame (too short for a
  // whole step, or a watched run held) moves them not at all.
  const bool held = engine_.clock().frame() == particlesAt_;
  particlesAt_ = engine_.clock().frame();
  scene_->particles().effects().update(engine_.world(), engine_.device().qualityLevel(),
                                       held ? 0.0f : engine_.clock().deltaTime(), shot);
  SceneGather::gather(engine_.world(), shot, engine_.clock().time(), drawList_);
  if (showColliders_) SceneGather::colliders(engine_.world(), colliders_);
  scene_->draw(drawList_, showColliders_ ? &colliders_ : nullptr, shot, pixels,
               engine_.device().qualityLevel());
  glm::vec2 size = windowSize();
  // The events and the engine step since the first layout may have hidden, moved or destroyed
  // objects that nodes_ points to, and the window may have a new size.
  layoutUi(size);
  UiLook look{theme_, captions_, imgui_->font(), imgui_->bold(), imgui_->icons(), pictures_.get()};
  const UiNode* under = UiHit::top(nodes_, pointer_.at());
  UiPointerState state{under ? UiHit::receiver(*under) : nullptr, pointer_.pressed(),
                       focus_.focused(nodes_)};
  UiPainter painter(look, UiLayout::scaleFor(size), state);
  // Up to end(), everything goes into this one list in painting order: the game's UI, the HUD
  // widgets over it, the ads on top.
  ImDrawList& list = imgui_->begin();
  painter.paint(nodes_, list, drawn_);
  HudCanvas canvas{list, imgui_->font(), size, painter.scale(), drawn_, painter.used()};
  // The steering is what the vehicle was last told, not what controls_ wants, so the wheel also
  // follows a script that drives.
  hud_.draw(engine_.world(), nodes_, VehicleInput::current().steer, keys_, canvas);
  if (!takeover_) ads_.paint(painter, list, drawn_, painter.used());
  painter.finish(drawn_);
  drawnOn_ = size;
  imgui_->end();
  // Taken once the UI is rendered and before the swap, after which OpenGL no longer guarantees
  // what the back buffer holds.
  if (pendingShot_) takeScreenshot();
  window_->swap();
  noteStartUp();
}

// How long a player waits: for the first picture, then for the first button that would take a
// click (the splash holds none; its delay is the designer's).
void WindowSession::noteStartUp() {
  // Each moment is logged once, and both can fall in the same frame. Until the second has come,
  // each drawn frame searches the nodes for a button that is pressable and that the pointer
  // reaches.
  if (drewFirst_ && clickableYet_) return;
  auto since = [this] {
    std::chrono::duration<double> s = std::chrono::steady_clock::now() - launched_;
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", s.count());
    return std::string(text);
  };
  if (!drewFirst_) {
    drewFirst_ = true;
    engine_.log().info("window: first frame shown " + since() + " s after the start");
  }
  bool clickable = std::any_of(nodes_.begin(), nodes_.end(), [](const UiNode& n) {
    const Button* b = n.object->getComponent<Button>();
    return b && b->pressable() && UiPointer::reaches(*n.object);
  });
  if (!clickable) return;
  clickableYet_ = true;
  engine_.log().info("window: first frame with a button to click " + since() +
                     " s after the start");
}

void WindowSession::screenshot(std::filesystem::path file) {
  // A second request before the next drawn frame replaces the first. Suspended frames draw
  // nothing, so a request waits until the window is shown again.
  pendingShot_ = std::move(file);
}

void WindowSession::takeScreenshot() {
  Screenshot shot = Screenshot::capture(window_->drawableSize());
  std::filesystem::path file = *pendingShot_;
  // Cleared whether or not the write works, so a folder that cannot be written is not tried again
  // each frame. The path is copied first, as this destroys it.
  pendingShot_.reset();
  if (shot.writePng(file)) {
    engine_.log().info("screenshot " + file.string() + " " + std::to_string(shot.size.x) + "x" +
                       std::to_string(shot.size.y));
  } else {
    engine_.log().error("screenshot: cannot write " + file.string());
  }
}

// The event takes the same way through onKey() as a real key, at the next frame that reads input;
// a suspended frame would flush it. The zeroed fields mean no repeat and no modifiers, so a pushed
// Tab moves the focus forwards.
bool WindowSession::pushKey(const std::string& name, bool down) {
  SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
  if (code == SDL_SCANCODE_UNKNOWN) return false;
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = SDL_GetKeyFromScancode(code);
  e.key.windowID = SDL_GetWindowID(window_->sdl());
  return SDL_PushEvent(&e) == 1;
}

void WindowSession::pushMouse(Mouse what, glm::vec2 at) {
  SDL_Event e{};
  // SDL's mouse events carry whole pixels: 10.5 becomes 11.
  int x = static_cast<int>(std::lround(at.x));
  int y = static_cast<int>(std::lround(at.y));
  if (what == Mouse::Move) {
    // The button state and relative motion stay 0, so a pushed move does not count as a drag for a
    // takeover.
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window_->sdl());
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.type = what == Mouse::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window_->sdl());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = what == Mouse::Down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

// Gathered afresh: what the list of the last frame pointed to may be gone since.
std::string WindowSession::pick(glm::vec2 at) {
  // Zero time, so that asking does not move the camera on.
  CameraShot shot = camera_.aim(engine_.world(), 0.0);
  SceneGather::gather(engine_.world(), shot, engine_.clock().time(), drawList_);
  glm::ivec2 pixels = window_->drawableSize();
  // From window to drawable pixels, which differ on high-density displays: with a window 1280 wide
  // and a drawable of 2560, x = 100.6 becomes 201.2 and so pixel 201. The lower bound of 1 avoids
  // dividing by zero.
  glm::vec2 scale = glm::vec2(pixels) / glm::max(windowSize(), glm::vec2(1.0f));
  glm::ivec2 pixel(static_cast<int>(std::floor(at.x * scale.x)),
                   static_cast<int>(std::floor(at.y * scale.y)));
  std::uint32_t id = scene_->pick(drawList_, shot, pixels, pixel, engine_.device().qualityLevel());
  const GameObject* o = drawList_.owner(id);
  return o ? o->name() : "sky";
}

std::optional<WindowSession::Seen> WindowSession::locate(const std::string& name) {
  CameraShot shot = camera_.aim(engine_.world(), 0.0);
  SceneGather::gather(engine_.world(), shot, engine_.clock().time(), drawList_);
  glm::ivec2 pixels = window_->drawableSize();
  std::vector<std::uint32_t> ids =
      scene_->ids(drawList_, shot, pixels, engine_.device().qualityLevel());
  // An id is an index into owners plus one, 0 being no object, hence the extra slot at the front
  // that stays false. Owners A, B, A searched for A give false, true, false, true. The names are
  // thus compared once for each owner, not for each pixel.
  std::vector<bool> named(drawList_.owners.size() + 1, false);
  for (std::size_t i = 0; i < drawList_.owners.size(); ++i) {
    named[i + 1] = drawList_.owners[i]->name() == name;
  }
  // The corners start inside out, low past the last pixel and high before the first, so the first
  // match sets both.
  glm::ivec2 low(pixels);
  glm::ivec2 high(-1);
  int count = 0;
  for (int y = 0; y < pixels.y; ++y) {
    for (int x = 0; x < pixels.x; ++x) {
      std::uint32_t id = ids[static_cast<std::size_t>(y) * pixels.x + x];
      if (id >= named.size() || !named[id]) continue;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x, y));
      ++count;
    }
  }
  if (count == 0) return std::nullopt;
  // Back from drawable to window pixels, the reverse of pick(). A pixel was found, so neither side
  // of `pixels` is 0. The corners are inclusive, hence the + 1: pixels 10 to 19 are 10 wide, or 5
  // window pixels at a scale of 0.5.
  glm::vec2 scale = glm::max(windowSize(), glm::vec2(1.0f)) / glm::vec2(pixels);
  return Seen{glm::vec2(low) * scale, glm::vec2(high - low + 1) * scale, count};
}

// Goes straight to the window and not through applyDisplay(), so display_ and the save store keep
// the player's own settings.
void WindowSession::resize(glm::ivec2 size) {
  if (window_->fullscreen()) window_->setFullscreen(false);
  window_->setSize(size);
}

int WindowSession::drawCalls() const {
  return scene_->drawCalls();
}

bool WindowSession::fullscreen() const {
  return window_->fullscreen();
}

// In SDL's window units, the ones mouse events use. Drawing to the framebuffer goes by the
// window's drawableSize() instead, which can be larger.
glm::vec2 WindowSession::windowSize() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_->sdl(), &w, &h);
  return glm::vec2(static_cast<float>(w), static_cast<float>(h));
}

}  // namespace fb
