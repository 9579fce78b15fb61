#pragma once

#include <iosfwd>

#include "app/AutoplayReport.h"
#include "app/RunOptions.h"

namespace fb {

class Log;
struct ReplayFile;

/// Runs `--autoplay` headless: the autopilot plays the chosen level, or every level of every
/// mode and then the open world, each on a fresh game (its own engine, a save in memory holding
/// `AutoplayOptions::coins`, the scene loaded anew) in this process, and prints one result line
/// each. Only the game's error lines are printed besides. `--record` writes the one level's run
/// as a replay; `--replay` plays one again the same, without the autopilot.
class AutoplayRunner {
 public:
  static constexpr int kWon = 0;
  static constexpr int kLost = 1;
  static constexpr int kBadInput = 2;

  explicit AutoplayRunner(std::ostream& out) : report_(out) {}

  /// `--replay` plays the recorded run (exit status kBadInput for a file it cannot play).
  int run(const RunOptions& options);

 private:
  int replay(const RunOptions& given);
  /// With a replay, its run in place of the autopilot's.
  AutoplayResult play(const RunOptions& options, int mode, int level,
                      const ReplayFile* replay = nullptr);
  /// Written to `--record`'s file and kept on the data folder's shelf, as asked.
  void keep(const ReplayFile& file, const AutoplayResult& result, const RunOptions& options,
            Log& log) const;

  AutoplayReport report_;
  double simulated_ = 0.0;
};

}  // namespace fb
