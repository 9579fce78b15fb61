/*
 * Plays a level, or a recorded run of one, in an engine that is already running, and works out how
 * it ended. Both ways go through `prepare`, which sets the coins, then the choices, then builds
 * the services, before the scene loads. The loop then alternates input and frame until something
 * ends it, and `end` turns the outcome into the result. Times are differences from the clock at
 * the level's start, because the clock is not reset between levels.
 */
#include "app/AutoplayDrive.h"

#include <chrono>

#include "autopilot/Autopilot.h"
#include "autopilot/AutopilotEyes.h"
#include "content/GameContent.h"
#include "content/LevelCatalog.h"
#include "engine/Engine.h"
#include "play/RideWatch.h"
#include "play/route/PlayerBusBridge.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayPlayback.h"
#include "replay/ReplayRecorder.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelChoice.h"
#include "store/PrefStore.h"

namespace fb {

namespace {
// The order `--autoplay all` plays the modes in.
constexpr int kModes[] = {0, 1, 2, LevelCatalog::kParkingMode};
// How often a drive in the open world reports the process's memory, in game seconds.
constexpr double kMemoryEvery = 600.0;

// The steady clock never jumps when the system time is changed.
double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}
}  // namespace

std::vector<std::pair<int, int>> AutoplayDrive::plan(const RunOptions& options) {
  if (!options.autoplay->all) {
    int mode = options.mode.value_or(0);
    // Mode 1 with level 4 gives (1, 4); the open world gives (3, 0) whatever level was chosen.
    return {{mode, mode == kOpenWorldMode ? 0 : options.level.value_or(0)}};
  }
  std::vector<std::pair<int, int>> levels;
  for (int mode : kModes) {
    for (int level = 0; level < LevelCatalog::kModeLevels[mode]; ++level)
      levels.emplace_back(mode, level);
  }
  levels.emplace_back(kOpenWorldMode, 0);
  return levels;
}

// Game time goes on from level to level in one engine: each level counts from its own start.
AutoplayResult AutoplayDrive::play(int mode, int level, const Frame& frame,
                                   ReplayRecorder* recorder) {
  const std::string scene = prepare(mode, level);
  // Taken after `prepare`, so `loadMs` covers the scene's load and the first frame but not the
  // making of the services.
  const auto asked = std::chrono::steady_clock::now();
  engine_.scenes().loadNow(scene);
  const DrivingSceneSpec* place = content_.drivingScene(scene);
  const LevelSpec* played = place ? LevelChoice::of(*place) : nullptr;
  Autopilot pilot(played, place ? place->roads.get() : nullptr, options_.seed);
  const Clock& clock = engine_.clock();
  const double start = clock.time();
  const double limit = limitOf(mode);
  double nextMemory = kMemoryEvery;
  AutoplayResult result;
  bool open = true;
  // The limit is checked before a frame, so a run can pass it by part of one. With a limit of 0 no
  // frame runs and `loadMs` stays 0.
  while (open && pilot.outcome() == Autopilot::Outcome::Playing && clock.time() - start < limit) {
    // The order matters: the autopilot makes its inputs, the recorder takes them down, and only
    // then does the frame play them.
    pilot.act(engine_);
    if (recorder) recorder->beforeFrame();
    open = frame();
    // Zero stands for "not measured yet", so only the first frame sets it.
    if (result.loadMs == 0.0) result.loadMs = millisecondsSince(asked);
    if (mode == kOpenWorldMode && clock.time() - start >= nextMemory) {
      report_.memory(clock.time() - start);
      // Moves on from the mark rather than from the current time, so the reports stay near 600,
      // 1200, 1800 and do not drift.
      nextMemory += kMemoryEvery;
    }
  }
  end(pilot.outcome(), open, result);
  result.time = clock.time() - start;
  return result;
}

void AutoplayDrive::load(int mode, int level) {
  engine_.scenes().loadNow(prepare(mode, level));
}

AutoplayResult AutoplayDrive::replay(const ReplayFile& file, const StepsFrame& frame) {
  load(file.header.mode, file.header.level);
  AutopilotEyes eyes;
  // No level is passed, since only the panels are read here.
  eyes.open(engine_.world());
  ReplayPlayback playback(file);
  const double start = engine_.clock().time();
  auto outcome = Autopilot::Outcome::Playing;
  bool open = true;
  while (open) {
    // The first panel seen settles the outcome, and the recording still plays on to its end. This
    // look comes before `beforeFrame` can break the loop, so a panel raised by the last recorded
    // frame counts too.
    if (outcome == Autopilot::Outcome::Playing && eyes.shows(Panel::Complete))
      outcome = Autopilot::Outcome::Won;
    if (outcome == Autopilot::Outcome::Playing && eyes.shows(Panel::Failed))
      outcome = Autopilot::Outcome::Lost;
    if (!playback.beforeFrame(engine_)) break;
    open = frame(playback.steps());
  }
  AutoplayResult result;
  end(outcome, open, result);
  result.time = engine_.clock().time() - start;
  return result;
}

// What a launch and the menu have done before the level's scene is asked for.
std::string AutoplayDrive::prepare(int mode, int level) {
  setCoins();
  select(mode, level);
  // A launch's services, made once: the first level of a game makes them, as the splash would.
  engine_.world().beginBuild();
  GameScenes::buildPersistent(engine_.world());
  engine_.world().endBuild();
  return GameScenes::sceneForMode(mode);
}

void AutoplayDrive::end(Autopilot::Outcome outcome, bool open, AutoplayResult& result) const {
  result.won = outcome == Autopilot::Outcome::Won;
  // Running out of time counts as driven only when `levelSeconds` was asked for. Otherwise the
  // same ending is a loss with reason "timeout". A driven run gets that reason as well, but its
  // result line leaves it out.
  result.driven = open && outcome == Autopilot::Outcome::Playing && options_.autoplay->levelSeconds;
  if (!open) {
    result.reason = "closed";
  } else if (!result.won) {
    result.reason = outcome == Autopilot::Outcome::Lost ? "failed" : "timeout";
  }
  if (const PlayerBusBridge* bus = PlayerBusBridge::Instance()) result.crashes = bus->CrashCount;
  if (DataController* store = DataController::instance()) result.coins = store->coins();
  if (const RideWatch* watch = RideWatch::Instance()) result.stars = watch->stars();
}

// Before the game's services are made the save holds the balance; after, they keep it.
void AutoplayDrive::setCoins() const {
  // `options_.autoplay` is read without a check, so a replay, which gets here through `load`,
  // needs options that carry it too.
  const int coins = options_.autoplay->coins;
  if (DataController* store = DataController::instance()) {
    // Passes the difference, not the target: for 5000 coins on a balance of 5200 it is -200.
    store->AddCoins(coins - store->coins());
  } else {
    engine_.service<PrefStore>().setInt("coins", coins);
  }
}

void AutoplayDrive::select(int mode, int level) const {
  DataController::setLastSelectedGameMode(mode);
  DataController::setSceneToLoad(GameScenes::sceneForMode(mode));
  // Without a chosen bus the earlier selection stays as it is.
  if (options_.bus) DataController::setLastSelectedInventoryItem(*options_.bus);
  ApplicationController::SelectedLevel() = level;
  DataController::setLastSelectedLevel(level);
}

double AutoplayDrive::limitOf(int mode) const {
  const AutoplayOptions& autoplay = *options_.autoplay;
  // `levelSeconds` does not shorten the open world, which has its own length.
  if (mode == kOpenWorldMode) return autoplay.openWorldSeconds;
  return autoplay.levelSeconds.value_or(autoplay.limit);
}

}  // namespace fb
