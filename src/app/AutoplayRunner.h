#pragma once

#include <iosfwd>

#include "app/AutoplayReport.h"
#include "app/RunOptions.h"

namespace fb {

/// Runs `--autoplay` headless: the autopilot plays the chosen level, or every level of every
/// mode and then the open world, each on a fresh game (its own engine, a save in memory holding
/// `AutoplayOptions::coins`, the scene loaded anew) in this process, and prints one result line
/// each. Only the game's error lines are printed besides.
class AutoplayRunner {
 public:
  static constexpr int kWon = 0;
  static constexpr int kLost = 1;
  static constexpr int kBadInput = 2;

  explicit AutoplayRunner(std::ostream& out) : report_(out) {}

  int run(const RunOptions& options);

 private:
  AutoplayResult play(const RunOptions& options, int mode, int level);

  AutoplayReport report_;
  double simulated_ = 0.0;
};

}  // namespace fb
