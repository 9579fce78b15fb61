#include "app/AutoplayRunner.h"

#include <chrono>
#include <optional>

#include "app/AutoplayDrive.h"
#include "app/ReplayRun.h"
#include "content/GameContent.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"
#include "replay/ReplayShelf.h"
#include "scenes/GameScenes.h"

namespace fb {

int AutoplayRunner::run(const RunOptions& options) {
  if (options.replay) return replay(options);
  const AutoplayOptions& autoplay = *options.autoplay;
  auto wallStart = std::chrono::steady_clock::now();
  int won = 0;
  int lost = 0;
  if (!autoplay.all) {
    auto [mode, level] = AutoplayDrive::plan(options).front();
    AutoplayResult result = play(options, mode, level);
    report_.result(mode, level, result);
    // The open world has no end: driving it for its time is all there is to it.
    bool done = result.won || result.driven || mode == AutoplayDrive::kOpenWorldMode;
    return done ? kWon : kLost;
  }
  for (int round = 1; round <= autoplay.rounds; ++round) {
    for (auto [mode, level] : AutoplayDrive::plan(options)) {
      AutoplayResult result = play(options, mode, level);
      report_.result(mode, level, result);
      if (mode == AutoplayDrive::kOpenWorldMode || result.driven) continue;
      ++(result.won ? won : lost);
    }
    // What stays behind a round, every game of it gone: a soak compares the rounds.
    if (autoplay.rounds > 1) report_.round(round);
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  report_.summary(won, lost, wall, simulated_);
  return lost == 0 ? kWon : kLost;
}

int AutoplayRunner::replay(const RunOptions& given) {
  std::string error;
  std::optional<ReplayFile> file = ReplayFile::load(*given.replay, error);
  std::optional<RunOptions> options;
  if (file) options = ReplayRun::options(file->header, given, error);
  if (!options) {
    report_.refuse("the replay " + given.replay->string() + " cannot be played: " + error);
    return kBadInput;
  }
  AutoplayResult result = play(*options, file->header.mode, file->header.level, &*file);
  report_.result(file->header.mode, file->header.level, result);
  bool done = result.won || result.driven || file->header.mode == AutoplayDrive::kOpenWorldMode;
  return done ? kWon : kLost;
}

// A fresh game each time: its own engine and a save in memory, the choices made as the menu
// would, and the driving scene loaded as a launch loads it.
AutoplayResult AutoplayRunner::play(const RunOptions& options, int mode, int level,
                                    const ReplayFile* replay) {
  std::optional<GameContent> content;  // declared first: the engine's scenes read it to the end
  GameEngine engine(GameOptions{options.seed, std::nullopt, !options.offline, options.ads, {}});
  engine.log().setSink([this](const LogLine& line) { report_.print(line); });
  content = GameContent::loadFor(options.content, engine.log());
  if (content->errors() > 0) {
    engine.log().error("the content fails its checks: not played");
    AutoplayResult refused;
    refused.reason = "content";
    return refused;
  }
  GameScenes::registerAll(engine, *content);
  AutoplayDrive drive(engine, *content, options, report_);
  const AutoplayDrive::Frame frame = [&] {
    engine.frame(options.dt);
    return true;
  };
  if (replay) {
    AutoplayResult result = drive.replay(*replay, [&](int steps) {
      engine.frame(steps * options.dt);
      return true;
    });
    simulated_ += result.time;
    return result;
  }
  // Every run is recorded, kept or not, so that a run plays the same whether it is kept.
  ReplayRecorder recorder(ReplayRun::header(options, mode, level));
  AutoplayResult result = drive.play(mode, level, frame, &recorder);
  keep(recorder.file(), result, options, engine.log());
  simulated_ += result.time;
  return result;
}

// A replay that cannot be written loses the replay, not the run.
void AutoplayRunner::keep(const ReplayFile& file, const AutoplayResult& result,
                          const RunOptions& options, Log& log) const {
  std::string error;
  if (options.autoplay->record && !file.save(*options.autoplay->record, error))
    log.error("the replay is not kept: " + error);
  if (!options.autoplay->shelf) return;
  error = ReplayShelf(*options.autoplay->shelf / "replays").keep(file, result.won);
  if (!error.empty()) log.error("the replay is not kept: " + error);
}

}  // namespace fb
