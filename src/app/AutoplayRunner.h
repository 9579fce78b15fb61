#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/RunOptions.h"

namespace fb {

class Engine;
struct LogLine;

/// Runs `--autoplay`: the autopilot plays the chosen level, or every level of every mode and
/// then the open world, each on a fresh game (its own engine, a save in memory holding
/// `AutoplayOptions::coins`, the scene loaded anew) in this process, and prints one result
/// line each. Only the game's error lines are printed besides.
class AutoplayRunner {
 public:
  static constexpr int kWon = 0;
  static constexpr int kLost = 1;
  static constexpr int kBadInput = 2;

  explicit AutoplayRunner(std::ostream& out) : out_(out) {}

  int run(const RunOptions& options);

 private:
  struct Result {
    bool won = false;
    std::string reason;
    double time = 0.0;
    int crashes = 0;
    int coins = 0;
  };

  Result play(const RunOptions& options, int mode, int level);
  void report(int mode, int level, const Result& result);
  void reportMemory(double time);
  void reportRound(int round);
  static std::string memoryFigures();
  static void select(const RunOptions& options, int mode, int level);
  void print(const LogLine& line);

  std::ostream& out_;
  double simulated_ = 0.0;
};

}  // namespace fb
