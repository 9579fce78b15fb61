#pragma once

#include <iosfwd>
#include <string>

namespace fb {

struct LogLine;

/// How a level the autopilot played ended, for its result line.
struct AutoplayResult {
  bool won = false;
  /// Still playing when `--level-seconds` ran out: neither won nor lost.
  bool driven = false;
  /// Why it was not won: "failed", "timeout", "content", or "closed" (the window was closed).
  std::string reason;
  double time = 0.0;
  int crashes = 0;
  int coins = 0;
  /// The stars the won run earned; 0 when not won.
  int stars = 0;
  /// Wall milliseconds from asking for the level's scene to its first frame drawn.
  double loadMs = 0.0;
};

/// The lines `--autoplay` prints: a result per level, the process's memory at the points a soak
/// compares, and the game's error lines; nothing else of the game's log.
class AutoplayReport {
 public:
  explicit AutoplayReport(std::ostream& out) : out_(out) {}

  /// `result won|lost|driven mode=M level=L time=… crashes=… coins=… [reason=R] stars=N`, or
  /// `result open-world time=…` for mode 3.
  void result(int mode, int level, const AutoplayResult& result);
  /// `load mode=M level=L ms=MS`.
  void load(int mode, int level, double ms);
  /// `memory t=SECONDS rss=KB heap=KB`.
  void memory(double time);
  /// `round N rss=KB heap=KB`.
  void round(int round);
  /// `after mode=M level=L rss=KB heap=KB`.
  void after(int mode, int level);
  /// `autoplay won=N lost=M wall=SECONDS simulated=SECONDS speed=X`.
  void summary(int won, int lost, double wall, double simulated);
  void print(const LogLine& line);
  /// `error: WHY`: a run that does not start.
  void refuse(const std::string& why);

 private:
  /// " rss=KB heap=KB": the process's resident memory and the allocator's bytes in use.
  static std::string memoryFigures();

  std::ostream& out_;
};

}  // namespace fb
