#include "app/HeadlessRunner.h"

#include <limits>
#include <optional>
#include <ostream>

#include "app/StopSignals.h"
#include "content/GameContent.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "scenes/GameScenes.h"
#include "script/Dump.h"
#include "script/GameClasses.h"
#include "script/SceneList.h"
#include "script/ScriptRunner.h"
#include "script/ScriptWindow.h"
#include "sdk/java/JavaBridge.h"
#include "store/PrefStore.h"

namespace fb {

namespace {
constexpr double kDefaultSeconds = 10.0;

std::string firstSceneOf(const RunOptions& options) {
  if (options.scene) return *options.scene;
  if (options.mode) return GameScenes::sceneForMode(*options.mode);
  return "Splash";
}

// The menu stores the mode before the level: the remembered level is kept per mode.
void selectAsTheMenuWould(const RunOptions& options) {
  if (options.mode) {
    DataController::setLastSelectedGameMode(*options.mode);
    DataController::setSceneToLoad(GameScenes::sceneForMode(*options.mode));
  }
  if (options.bus) DataController::setLastSelectedInventoryItem(*options.bus);
  if (options.level) {
    ApplicationController::SelectedLevel() = *options.level;
    DataController::setLastSelectedLevel(*options.level);
  }
}

std::string describe(const RunOptions& options, bool windowed) {
  std::string save = options.dataDir ? options.dataDir->string() : "memory";
  if (windowed) {
    return "farebox in a window: seed " + std::to_string(options.seed) + ", save in " + save;
  }
  return "farebox headless: step " + Dump::number(options.dt) + " s, seed " +
         std::to_string(options.seed) + ", save in " + save;
}
}  // namespace

int HeadlessRunner::run(const RunOptions& options) {
  Script script;
  if (options.script) {
    std::string error;
    std::optional<Script> loaded = Script::load(*options.script, error, &GameClasses::all());
    if (!loaded) {
      print(LogLine{LogLine::Level::Error, error});
      return kBadInput;
    }
    script = std::move(*loaded);
  }
  StopSignals::install();
  std::optional<GameContent> content;  // declared first: the engine's scenes read it to the end
  GameEngine engine(GameOptions{options.seed, options.dataDir, !options.offline, options.ads,
                                DataController::firstRunKeys()});
  for (const LogLine& line : engine.log().lines()) print(line);  // opening the store may complain
  engine.log().setSink([this](const LogLine& line) { print(line); });
  if (options.memory) engine.service<JavaBridge>().scriptMemory(*options.memory);
  if (window_ && !window_->attach(engine)) {
    engine.log().info("farebox: no window could open: running headless");
    window_ = nullptr;
  }
  content = GameContent::loadFor(options.content, engine.log());
  // A headless run plays content to test it: a level the checks refused would be a fallback
  // the run did not ask for.
  if (content->errors() > 0) {
    engine.log().error("the content fails its checks (" + std::to_string(content->errors()) +
                       (content->errors() == 1 ? " error" : " errors") + "): not started");
    return kBadInput;
  }
  GameScenes::registerAll(engine, *content);
  int status = play(engine, options, std::move(script));
  // Closing the window ends the run here too: the same save and shutdown as headless.
  if (window_) window_->detach();
  if (!engine.service<PrefStore>().save()) {
    engine.log().error("farebox: the save " + engine.service<PrefStore>().path().string() +
                       " could not be written before the game ended: the progress since its last "
                       "save is lost");
    return status == kOk ? kSaveFailed : status;
  }
  return status;
}

int HeadlessRunner::play(Engine& engine, const RunOptions& options, Script script) {
  std::string scene = firstSceneOf(options);
  if (engine.scenes().indexOf(scene) < 0) {
    engine.log().error(SceneList::unknown(engine.scenes(), scene));
    return kBadInput;
  }
  engine.log().info(describe(options, window_ != nullptr));
  ScriptRunner lines(engine, std::move(script));
  lines.setWindow(window_);
  selectAsTheMenuWould(options);
  if (lines.runDue(0.0) && !lines.quit()) {
    startFirstScene(engine, lines.firstScene().value_or(scene));
    frames(engine, options, lines);
  }
  std::uint64_t count = engine.clock().frame();
  engine.log().info("run ended at t=" + Dump::number(engine.clock().unscaledTime()) + " s after " +
                    std::to_string(count) + (count == 1 ? " frame" : " frames"));
  return lines.failed() ? kBadInput : kOk;
}

// A launch builds the splash scene first, and it makes the services every later scene uses.
void HeadlessRunner::startFirstScene(Engine& engine, const std::string& scene) {
  engine.log().info("starting in scene " + scene);
  if (scene != "Splash") {
    engine.world().beginBuild();
    GameScenes::buildPersistent(engine.world());
    engine.world().endBuild();
  }
  engine.scenes().loadNow(scene);
}

// A window plays until the player closes it, unless told otherwise.
void HeadlessRunner::frames(Engine& engine, const RunOptions& options, ScriptRunner& lines) {
  const bool scripted = options.script.has_value();
  const bool endless = scripted || window_;
  double end =
      options.seconds.value_or(endless ? std::numeric_limits<double>::infinity() : kDefaultSeconds);
  const Clock& clock = engine.clock();
  // The player's time, which goes on while the level's game time stands still in a pause.
  while (lines.runDue(clock.unscaledTime()) && !lines.quit() && !engine.device().quitRequested()) {
    if (ScriptRunner::reached(clock.unscaledTime(), end)) return;
    if (std::optional<std::string> signal = StopSignals::received()) {
      engine.log().info("farebox: " + *signal + " received: quitting");
      return;
    }
    // A script that has run out of lines without quitting has nothing left to do headless.
    if (!options.seconds && scripted && !window_ && lines.finished()) return;
    if (!window_) {
      engine.frame(options.dt);
    } else if (!window_->frame()) {
      engine.log().info("the window was closed");
      return;
    }
  }
}

void HeadlessRunner::print(const LogLine& line) {
  if (line.level == LogLine::Level::Error) out_ << "error: ";
  out_ << line.text << std::endl;  // flushed: a crash must not swallow the lines before it
}

}  // namespace fb
