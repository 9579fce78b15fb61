/*
 * Runs the game in a window session and turns what the session knows into lines of text for
 * scripts. `attach` opens the session, hooks level recording into its frames and swaps in the
 * mixer's sound; `frame` then advances it once per call, and `detach` takes it all down. The input
 * and query methods hand their work straight to `session_` without checking it, so they need an
 * `attach` that returned true and no `detach` since. Recording and the replay viewer are optional:
 * without a folder to keep replays in, both pointers stay null.
 */
#include "app/WindowFrames.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/AllocationCounter.h"
#include "app/ReplayWatching.h"
#include "app/WindowReplays.h"
#include "content/GameContent.h"
#include "engine/Engine.h"
#include "scenes/FirstHintsBuilder.h"
#include "scenes/MainMenuScene.h"
#include "script/Dump.h"
#include "store/PrefStore.h"
#include "window/MixerAudioBackend.h"
#include "window/WindowSession.h"

namespace fb {

namespace {
// The switch has no default, so the "?" is left for a value outside the enumerators.
const char* kindOf(UiRecord::Kind kind) {
  switch (kind) {
    case UiRecord::Kind::Text:
      return "text";
    case UiRecord::Kind::Button:
      return "button";
    case UiRecord::Kind::Image:
      return "image";
    case UiRecord::Kind::Slider:
      return "slider";
    case UiRecord::Kind::Ad:
      return "ad";
  }
  return "?";
}

const char* stateOf(UiRecord::State state) {
  switch (state) {
    case UiRecord::State::Hover:
      return "hover";
    case UiRecord::State::Pressed:
      return "pressed";
    case UiRecord::State::Disabled:
      return "disabled";
    case UiRecord::State::Focused:
      return "focused";
    default:
      return "normal";
  }
}

// A variable that is set but empty counts as not set.
bool set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// The texts that name keys: the level start's lines and the hint card.
std::vector<std::string> keyTexts() {
  std::vector<std::string> names{FirstHintsBuilder::kHintText};
  // The lines are numbered from 1, so the bound is inclusive.
  for (std::size_t i = 1; i <= FirstHintsBuilder::kHowToDriveLines; ++i) {
    names.push_back(FirstHintsBuilder::kHowToDrive + std::to_string(i));
  }
  return names;
}

// The names the window presses by, as the game's scenes name them: the HUD's door button, and
// for the back key the open panel's back button, else the pause panel's resume, else the HUD's
// pause; the HUD's driving controls; the settings' rebind buttons.
WindowGameNames gameNames() {
  // The order of the back key's three names is their priority.
  return WindowGameNames{"DoorButton",
                         {"BackButton", "ResumeButton", "PauseButton"},
                         "GameManager.Pause",
                         {"Accelerate", "Brake", "SteerLeft", "SteerRight", "SteeringWheel"},
                         MainMenuScene::kRebindPrefix,
                         MainMenuScene::kDisplayPrefix,
                         keyTexts()};
}
}  // namespace

WindowFrames::WindowFrames(WindowOptions options, std::filesystem::path screenshotDir)
    : options_(std::move(options)), screenshotDir_(std::move(screenshotDir)) {}

// Defaulted here, where the types the header only forward-declares are complete, as their
// `unique_ptr` members need.
WindowFrames::~WindowFrames() = default;

bool WindowFrames::displayAvailable() {
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

// Fails only when there is no display or the session does not open. A missing replay folder or
// mixer still leaves a working window.
bool WindowFrames::attach(Engine& engine) {
  if (!displayAvailable()) {
    engine.log().info("farebox: no display ($DISPLAY and $WAYLAND_DISPLAY are empty)");
    return false;
  }
  // These folders replace whatever the options held, and must be set before the session is opened
  // with them.
  options_.models = GameContent::defaultDir() / "models";
  options_.pictures = GameContent::defaultDir() / "ui" / "pictures";
  options_.ui = GameContent::defaultDir() / "ui";
  session_ = WindowSession::open(engine, options_, gameNames(), screenshotDir_);
  if (!session_) return false;
  // Needs the open session, since it registers the frame callbacks on it.
  recordLevels(engine);
  // If no mixer opens, the engine keeps the audio backend it already has and `mixer_` stays null.
  if (std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::open(engine.log())) {
    // The plain pointer is taken before the move gives ownership to the engine's services;
    // `standAside` uses it to pause the sound.
    mixer_ = mixer.get();
    engine.services().replace<AudioBackend>(std::move(mixer));
  }
  return true;
}

// Call this before `attach`, which reads both values once; a later call does not change the
// recording already set up.
void WindowFrames::keepReplays(const ReplayHeader& base,
                               std::optional<std::filesystem::path> shelf) {
  replayBase_ = base;
  shelf_ = std::move(shelf);
}

void WindowFrames::recordLevels(Engine& engine) {
  std::optional<std::filesystem::path> folder = shelf_;
  const PrefStore& store = engine.service<PrefStore>();
  // With no shelf given, a save on disk lends its own folder: for a save at `saves/prefs`, replays
  // go to `saves/replays`.
  if (!folder && store.persistent()) folder = store.path().parent_path();
  if (!folder) return;
  replays_ = std::make_unique<WindowReplays>(engine, replayBase_, *folder / "replays");
  // The callbacks use `replays_` unchecked, so the recorder must exist before they are registered
  // and outlive the session that calls them.
  session_->watchEngineFrames(
      {[this](int steps) { replays_->beforeFrame(steps); }, [this] { replays_->afterFrame(); }});
  // The viewer looks in the same folder the recorder writes to. The window's size and fullscreen
  // state are read when it asks, so a resize in between is seen.
  watching_ = std::make_unique<ReplayWatching>(engine, *folder / "replays", [this] {
    const glm::vec2 size = session_->windowSize();
    return ReplayWatching::Screen{static_cast<int>(size.x), static_cast<int>(size.y),
                                  session_->fullscreen()};
  });
}

void WindowFrames::takeOver(WindowTakeover takeover) {
  session_->takeOver(std::move(takeover));
}

// The viewer goes first because its callback reads `session_`, then the session because its frame
// callbacks use `replays_`. The mixer belongs to the engine, so only the pointer is dropped.
void WindowFrames::detach() {
  watching_.reset();
  session_.reset();
  replays_.reset();
  mixer_ = nullptr;
}

// Counted around the frame alone: the script lines the runner runs between frames (dumps
// among them) allocate as they please.
// While the replay viewer is open the game waits behind it, hidden and silent.
void WindowFrames::standAside() {
  const bool watching = watching_ && watching_->watching();
  // Acts only when the viewer opens or closes, so the session and the mixer are not told the same
  // thing every frame.
  if (watching == asideForViewer_) return;
  asideForViewer_ = watching;
  session_->setSuspended(watching);
  if (mixer_) mixer_->pause(watching);
}

// Returns false once the window is closed, which ends the caller's loop. Opening or closing the
// viewer is handled before the count is read, so its allocations stay out of the figure.
bool WindowFrames::frame() {
  standAside();
  const std::uint64_t before = AllocationCounter::count();
  const bool open = session_->frame();
  allocationsCounted_ += AllocationCounter::count() - before;
  ++framesCounted_;
  return open;
}

// Reports the average since the last report and starts again from zero: 300 allocations over 120
// frames give 2.5 per frame. With no frames yet it gives 0 instead of dividing by zero.
std::string WindowFrames::allocations() {
  if (!AllocationCounter::counting())
    return "allocations not counted: this program does not count its allocations";
  const double perFrame = framesCounted_ == 0 ? 0.0
                                              : static_cast<double>(allocationsCounted_) /
                                                    static_cast<double>(framesCounted_);
  std::string line = "allocations frames=" + std::to_string(framesCounted_) +
                     " per-frame=" + Dump::number(perFrame);
  framesCounted_ = 0;
  allocationsCounted_ = 0;
  return line;
}

void WindowFrames::screenshot(const std::filesystem::path& file) {
  session_->screenshot(file);
}

std::string WindowFrames::frames() const {
  const FrameTimer::Spread s = session_->frameSpread();
  // The session measures in seconds and the line prints milliseconds: 0.02 becomes 20.
  auto ms = [](double seconds) { return Dump::number(seconds * 1000.0); };
  return "frames n=" + std::to_string(s.frames) + " median=" + ms(s.median) + " p99=" + ms(s.p99) +
         " longest=" + ms(s.longest);
}

double WindowFrames::fps() const {
  return session_->fps();
}

// Each line starts as it always has; what was measured of it follows.
std::vector<std::string> WindowFrames::drawn() const {
  std::vector<std::string> lines;
  // Coordinates are rounded to the nearest whole pixel, so 12.6 prints as 13.
  auto px = [](float v) { return std::to_string(std::lround(v)); };
  auto rect = [&px](const UiRect& r) {
    return px(r.min.x) + "," + px(r.min.y) + "," + px(r.size.x) + "," + px(r.size.y);
  };
  // The window itself first: the size the rest was laid out for.
  lines.push_back("ui window Window \"\" " + rect(UiRect{{0.0f, 0.0f}, session_->drawnOn()}) +
                  " drawn=none clicks=0");
  for (const UiRecord& r : session_->drawn()) {
    std::string line = std::string("ui ") + kindOf(r.kind) + " " + r.name + " " +
                       Dump::quoted(r.text) + " " + rect(r.rect);
    // A record whose drawn width is zero put nothing on screen and prints "none".
    line += " drawn=" + (r.drawn.size.x > 0.0f ? rect(r.drawn) : std::string("none"));
    line += r.clicks ? " clicks=1" : " clicks=0";
    if (r.state != UiRecord::State::None) line += std::string(" state=") + stateOf(r.state);
    if (!r.icon.empty()) {
      // With an icon, the words shown win over the record's own text: icon `E` and text `Door`
      // give `[E] Door`, or just `[E]` when only the icon is drawn.
      const std::string& words = r.shows.empty() ? r.text : r.shows;
      line += " shows=" + Dump::quoted("[" + r.icon + "]" + (r.iconOnly ? "" : " " + words));
    } else if (!r.shows.empty()) {
      line += " shows=" + Dump::quoted(r.shows);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string WindowFrames::drive() const {
  DriveInput in = session_->drive();
  return "drive throttle=" + Dump::number(in.throttle) + " steer=" + Dump::number(in.steer) +
         " brake=" + Dump::number(in.brake);
}

bool WindowFrames::key(const std::string& name, bool down) {
  return session_->pushKey(name, down);
}

void WindowFrames::mouse(Mouse what, float x, float y) {
  // Whatever is neither Down nor Up is passed on as a move.
  WindowSession::Mouse as = what == Mouse::Down ? WindowSession::Mouse::Down
                            : what == Mouse::Up ? WindowSession::Mouse::Up
                                                : WindowSession::Mouse::Move;
  session_->pushMouse(as, glm::vec2(x, y));
}

void WindowFrames::resize(int w, int h) {
  session_->resize(glm::ivec2(w, h));
}

void WindowFrames::clicked(GameObject& object) {
  session_->clicked(object);
}

std::string WindowFrames::pick(float x, float y) {
  return session_->pick(glm::vec2(x, y));
}

std::string WindowFrames::locate(const std::string& name) {
  std::optional<WindowSession::Seen> seen = session_->locate(name);
  // An object the session does not find gives "hidden" in place of a position and size.
  if (!seen) return "hidden";
  auto whole = [](float v) { return std::to_string(std::lround(v)); };
  return whole(seen->at.x) + "," + whole(seen->at.y) + "," + whole(seen->size.x) + "," +
         whole(seen->size.y) + " pixels=" + std::to_string(seen->pixels);
}

}  // namespace fb
