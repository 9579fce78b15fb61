/*
 * Plays a recorded run in a window for a person to watch. The replay and the script are loaded and
 * checked before the engine is made, so bad input ends the run early. Then the content, scenes,
 * drive, viewer, cameras and bar are set up in turn, and the window is handed callbacks for keys,
 * mouse drags and frames. The loop runs the script lines due, looks for a reason to stop and asks
 * the window for a frame.
 */
#include "app/WatchRunner.h"

#include <optional>
#include <ostream>

#include "app/AutoplayDrive.h"
#include "app/ReplayBar.h"
#include "app/ReplayCameras.h"
#include "app/ReplayRun.h"
#include "app/ReplayViewer.h"
#include "app/StopSignals.h"
#include "app/WindowFrames.h"
#include "content/GameContent.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "replay/ReplayFile.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelChoice.h"
#include "script/GameClasses.h"
#include "script/Script.h"
#include "script/ScriptRunner.h"

namespace fb {

namespace {
// Radians a second the orbit's keys turn it, and a window pixel of the mouse dragged.
constexpr float kKeyTurn = 1.2f;
constexpr float kDragTurn = 0.01f;

// The empty path is static because a reference to it is returned; a level's own path lives as long
// as the content.
const std::vector<glm::vec3>& pathOf(const GameContent& content, const std::string& scene) {
  static const std::vector<glm::vec3> none;
  const DrivingSceneSpec* place = content.drivingScene(scene);
  const LevelSpec* level = place ? LevelChoice::of(*place) : nullptr;
  return level ? level->path : none;
}
}  // namespace

int WatchRunner::run(const RunOptions& given) {
  std::string error;
  std::optional<ReplayFile> file = ReplayFile::load(*given.watch, error);
  // Stays empty when the file cannot load or its header is refused, so one check below serves
  // both, with the reason in error.
  std::optional<RunOptions> options;
  if (file) options = ReplayRun::options(file->header, given, error);
  if (!options) {
    print({LogLine::Level::Error,
           "the replay " + given.watch->string() + " cannot be played: " + error});
    return kBadInput;
  }
  Script script;
  if (given.script) {
    std::optional<Script> loaded = Script::load(*given.script, error, &GameClasses::all());
    if (!loaded) {
      print({LogLine::Level::Error, error});
      return kBadInput;
    }
    script = std::move(*loaded);
  }
  StopSignals::install();
  std::optional<GameContent> content;  // declared first: the engine's scenes read it to the end
  GameEngine engine(GameOptions{options->seed, std::nullopt, !options->offline, options->ads, {}});
  engine.log().setSink([this](const LogLine& line) { print(line); });
  if (!window_.attach(engine)) {
    engine.log().error("no window could open: the replay is not watched");
    return kNoWindow;
  }
  content = GameContent::loadFor(options->content, engine.log());
  if (content->errors() > 0) {
    engine.log().error("the content fails its checks: the replay is not watched");
    window_.detach();
    return kBadInput;
  }
  GameScenes::registerAll(engine, *content);
  AutoplayReport report(out_);
  AutoplayDrive drive(engine, *content, *options, report);
  ReplayViewer viewer(engine, drive, *file);
  viewer.restart();
  ReplayCameras cameras(engine.world());
  cameras.route(pathOf(*content, GameScenes::sceneForMode(file->header.mode)));
  ReplayBar bar(engine.world(), viewer, cameras);
  window_.takeOver(
      {[&](const std::string& name, bool down) { return key(name, down, viewer, bar, cameras); },
       [&cameras](glm::vec2 moved) { cameras.turn(-moved.x * kDragTurn); },
       [&](double wallSeconds) {
         // Wall time, not game time: the script's lines fall due by it even while the replay is
         // paused.
         watched_ += wallSeconds;
         cameras.turn(turning_ * kKeyTurn * static_cast<float>(wallSeconds));
         viewer.advance(wallSeconds);
         bar.update(wallSeconds);
         // Comes after the tape has advanced, so the camera is placed by the bus's position of
         // this frame.
         cameras.update(wallSeconds);
       }});
  ScriptRunner lines(engine, std::move(script));
  lines.setWindow(&window_);
  int status = kDone;
  while (!bar.exitAsked() && !engine.device().quitRequested()) {
    if (!lines.runDue(watched_)) status = kBadInput;
    // The bar is asked again here: a line just run may have asked to leave, and no further frame
    // is then played.
    if (lines.quit() || lines.failed() || bar.exitAsked()) break;
    if (std::optional<std::string> signal = StopSignals::received()) {
      engine.log().info("farebox: " + *signal + " received: quitting");
      break;
    }
    if (!window_.frame()) {
      engine.log().info("the window was closed");
      break;
    }
  }
  // The callbacks hold references to locals of this function; the detach comes before those are
  // destroyed.
  window_.detach();
  return status;
}

bool WatchRunner::key(const std::string& name, bool down, ReplayViewer& viewer, ReplayBar& bar,
                      ReplayCameras& cameras) {
  if (name == "F11" || name == "F12") return false;
  if (name == "A" || name == "D") {
    float way = name == "A" ? -1.0f : 1.0f;
    // Releasing a key stops the turn only if that key's way is the current one: with A held and
    // then D pressed, letting A go keeps +1.
    turning_ = down ? way : (turning_ == way ? 0.0f : turning_);
  }
  if (!down) return true;
  if (name == "Space") viewer.togglePause();
  // '1' to '4' become 0 to 3, the places in kSpeeds: '3' gives 2, which is twice the normal speed.
  if (name.size() == 1 && name[0] >= '1' && name[0] <= '4')
    viewer.setSpeed(static_cast<std::size_t>(name[0] - '1'));
  if (name == "Left") viewer.seekBy(-ReplayBar::kSeekStep);
  if (name == "Right") viewer.seekBy(ReplayBar::kSeekStep);
  if (name == "C") cameras.next();
  if (name == "Escape") bar.askExit();
  return true;
}

void WatchRunner::print(const LogLine& line) {
  if (line.level == LogLine::Level::Error) out_ << "error: ";
  out_ << line.text << std::endl;  // flushed: a crash must not swallow the lines before it
}

}  // namespace fb
