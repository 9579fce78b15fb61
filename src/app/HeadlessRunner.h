#pragma once

#include <iosfwd>
#include <string>

#include "app/RunOptions.h"
#include "script/Script.h"

namespace fb {

class Engine;
class ScriptRunner;
class ScriptWindow;
struct LogLine;

/// Runs the game without a window: sets the player's choices up as the menu would, plays a
/// script on a fixed step of game time and prints every log line (dumps included) to `out`.
/// Given a window, it runs the same game, options and script in it, at the window's pace: a
/// window that cannot open leaves the run headless.
class HeadlessRunner {
 public:
  static constexpr int kOk = 0;
  /// The store could not be written at the end: the last changes are lost.
  static constexpr int kSaveFailed = 1;
  static constexpr int kBadInput = 2;

  explicit HeadlessRunner(std::ostream& out, ScriptWindow* window = nullptr)
      : out_(out), window_(window) {}

  /// kOk, or kBadInput after an error line (a bad script line, an unknown scene), or
  /// kSaveFailed when the store could not be written at the end.
  int run(const RunOptions& options);

 private:
  int play(Engine& engine, const RunOptions& options, Script script);
  static void startFirstScene(Engine& engine, const std::string& scene);
  void frames(Engine& engine, const RunOptions& options, ScriptRunner& lines);
  void print(const LogLine& line);

  std::ostream& out_;
  ScriptWindow* window_;
};

}  // namespace fb
