#include "app/AutoplayRunner.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <ostream>

#include "autopilot/Autopilot.h"
#include "content/GameContent.h"
#include "content/LevelCatalog.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "play/route/PlayerBusBridge.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelChoice.h"
#include "script/Dump.h"
#include "sdk/java/LinuxMemory.h"
#include "store/PrefStore.h"

namespace fb {

namespace {
constexpr int kOpenWorldMode = 3;
// The order `--autoplay all` plays the modes in.
constexpr int kModes[] = {0, 1, 2, LevelCatalog::kParkingMode};
// How often a drive in the open world reports the process's memory, in game seconds.
constexpr double kMemoryEvery = 600.0;

std::string modeWord(int mode) {
  return "mode=" + std::to_string(mode);
}

// Resident pages of this process, in KiB; 0 when /proc cannot tell.
long residentKib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
}  // namespace

int AutoplayRunner::run(const RunOptions& options) {
  const AutoplayOptions& autoplay = *options.autoplay;
  auto wallStart = std::chrono::steady_clock::now();
  int won = 0;
  int lost = 0;
  auto count = [&](const Result& r) { ++(r.won ? won : lost); };
  if (!autoplay.all) {
    int mode = options.mode.value_or(0);
    int level = mode == kOpenWorldMode ? 0 : options.level.value_or(0);
    Result result = play(options, mode, level);
    report(mode, level, result);
    // The open world has no end: driving it for its time is all there is to it.
    return result.won || mode == kOpenWorldMode ? kWon : kLost;
  }
  for (int round = 1; round <= autoplay.rounds; ++round) {
    for (int mode : kModes) {
      for (int level = 0; level < LevelCatalog::kModeLevels[mode]; ++level) {
        Result result = play(options, mode, level);
        report(mode, level, result);
        count(result);
      }
    }
    report(kOpenWorldMode, 0, play(options, kOpenWorldMode, 0));
    // What stays behind a round, every game of it gone: a soak compares the rounds.
    if (autoplay.rounds > 1) reportRound(round);
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  out_ << "autoplay won=" << won << " lost=" << lost << " wall=" << Dump::number(wall)
       << " simulated=" << Dump::number(simulated_)
       << " speed=" << Dump::number(wall > 0.0 ? simulated_ / wall : 0.0) << std::endl;
  return lost == 0 ? kWon : kLost;
}

// A fresh game each time: its own engine and a save in memory, the choices made as the menu
// would, and the driving scene loaded as a launch loads it.
AutoplayRunner::Result AutoplayRunner::play(const RunOptions& options, int mode, int level) {
  const AutoplayOptions& autoplay = *options.autoplay;
  std::optional<GameContent> content;  // declared first: the engine's scenes read it to the end
  GameEngine engine(GameOptions{options.seed, std::nullopt, !options.offline, options.ads, {}});
  engine.log().setSink([this](const LogLine& line) { print(line); });
  content = options.content ? GameContent::loadOver(*options.content, engine.log())
                            : GameContent::load(GameContent::defaultDir(), engine.log());
  if (content->errors() > 0) {
    engine.log().error("the content fails its checks: not played");
    Result refused;
    refused.reason = "content";
    return refused;
  }
  GameScenes::registerAll(engine, *content);
  engine.service<PrefStore>().setInt("coins", autoplay.coins);
  select(options, mode, level);
  const std::string scene = GameScenes::sceneForMode(mode);
  engine.world().beginBuild();
  GameScenes::buildPersistent(engine.world());
  engine.world().endBuild();
  engine.scenes().loadNow(scene);

  const DrivingSceneSpec* place = content->drivingScene(scene);
  const LevelSpec* played = place ? LevelChoice::of(*place) : nullptr;
  Autopilot pilot(played, place ? place->roads.get() : nullptr, options.seed);
  const bool openWorld = mode == kOpenWorldMode;
  const double limit = openWorld ? autoplay.openWorldSeconds : autoplay.limit;
  double nextMemory = kMemoryEvery;
  const Clock& clock = engine.clock();
  while (pilot.outcome() == Autopilot::Outcome::Playing && clock.time() < limit) {
    pilot.act(engine);
    engine.frame(options.dt);
    if (openWorld && clock.time() >= nextMemory) {
      reportMemory(clock.time());
      nextMemory += kMemoryEvery;
    }
  }
  Result result;
  result.won = pilot.outcome() == Autopilot::Outcome::Won;
  if (!result.won)
    result.reason = pilot.outcome() == Autopilot::Outcome::Lost ? "failed" : "timeout";
  result.time = clock.time();
  if (const PlayerBusBridge* bus = PlayerBusBridge::Instance()) result.crashes = bus->CrashCount;
  if (DataController* store = DataController::instance()) result.coins = store->coins();
  simulated_ += result.time;
  return result;
}

void AutoplayRunner::select(const RunOptions& options, int mode, int level) {
  DataController::setLastSelectedGameMode(mode);
  DataController::setSceneToLoad(GameScenes::sceneForMode(mode));
  if (options.bus) DataController::setLastSelectedInventoryItem(*options.bus);
  ApplicationController::SelectedLevel() = level;
  DataController::setLastSelectedLevel(level);
}

void AutoplayRunner::report(int mode, int level, const Result& r) {
  std::string counts = " time=" + Dump::number(r.time) + " crashes=" + std::to_string(r.crashes) +
                       " coins=" + std::to_string(r.coins);
  if (mode == kOpenWorldMode) {
    out_ << "result open-world" << counts << std::endl;
    return;
  }
  out_ << "result " << (r.won ? "won " : "lost ") << modeWord(mode) << " level=" << level << counts
       << (r.won ? "" : " reason=" + r.reason) << std::endl;
}

void AutoplayRunner::reportRound(int round) {
  out_ << "round " << round << memoryFigures() << std::endl;
}

void AutoplayRunner::reportMemory(double time) {
  out_ << "memory t=" << Dump::number(time) << memoryFigures() << std::endl;
}

// " rss=KB heap=KB": the process's resident memory and the allocator's bytes in use.
std::string AutoplayRunner::memoryFigures() {
  Log quiet;
  LinuxMemory memory(quiet);
  return " rss=" + std::to_string(residentKib()) +
         "kB heap=" + std::to_string((memory.heapTotal() - memory.heapFree()) / 1024) + "kB";
}

void AutoplayRunner::print(const LogLine& line) {
  if (line.level == LogLine::Level::Error) out_ << "error: " << line.text << std::endl;
}

}  // namespace fb
