#include "app/WindowAutoplayRunner.h"

#include <malloc.h>

#include <chrono>
#include <optional>

#include "app/AutoplayDrive.h"
#include "content/GameContent.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "scenes/GameScenes.h"
#include "script/ScriptWindow.h"

namespace fb {

namespace {
// Frames drawn in the main menu before its memory is read: the window lets go of what it drew
// of the level once a frame has drawn without it.
constexpr int kMenuFrames = 3;
}  // namespace

int WindowAutoplayRunner::run(const RunOptions& options) {
  std::optional<GameContent> content;  // declared first: the engine's scenes read it to the end
  GameEngine engine(GameOptions{options.seed, std::nullopt, !options.offline, options.ads, {}});
  engine.log().setSink([this](const LogLine& line) { report_.print(line); });
  if (!window_.attach(engine)) {
    engine.log().error("the window could not open: not played");
    return kFailed;
  }
  content = GameContent::loadFor(options.content, engine.log());
  int status = kFailed;
  if (content->errors() > 0) {
    engine.log().error("the content fails its checks: not played");
  } else {
    GameScenes::registerAll(engine, *content);
    AutoplayDrive drive(engine, *content, options, report_);
    status = play(engine, drive, options);
  }
  window_.detach();
  return status;
}

int WindowAutoplayRunner::play(Engine& engine, AutoplayDrive& drive, const RunOptions& options) {
  const auto wallStart = std::chrono::steady_clock::now();
  int won = 0;
  int lost = 0;
  double simulated = 0.0;
  for (int round = 1; round <= options.autoplay->rounds; ++round) {
    for (auto [mode, level] : AutoplayDrive::plan(options)) {
      AutoplayResult result = drive.play(mode, level, [this] { return window_.frame(); });
      report_.result(mode, level, result);
      if (result.reason == "closed") return kFailed;
      report_.load(mode, level, result.loadMs);
      simulated += result.time;
      if (mode != AutoplayDrive::kOpenWorldMode && !result.driven) ++(result.won ? won : lost);
      backToTheMenu(engine);
      report_.after(mode, level);
    }
    if (options.autoplay->rounds > 1) report_.round(round);
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  report_.summary(won, lost, wall, simulated);
  return lost == 0 ? kDone : kFailed;
}

// The main menu, as a player goes back to it between levels: the memory read there is what the
// level left behind. The allocator first hands its free pages back, so that the resident figure
// counts what is still held rather than the largest scene's high-water mark.
void WindowAutoplayRunner::backToTheMenu(Engine& engine) {
  engine.scenes().loadNow("MainMenu");
  for (int i = 0; i < kMenuFrames; ++i) {
    if (!window_.frame()) return;
  }
  malloc_trim(0);
}

}  // namespace fb
