#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "script/Script.h"
#include "script/ScriptCommand.h"

namespace fb {

class Engine;
class GameObject;
class ScriptWindow;

/// Plays a script's lines on the running game as their times come, as a player (and the test
/// harness around one) would: presses, calls, contacts, store edits and dumps. Names are looked
/// up when the line runs; one that finds nothing stops the script with an error line.
class ScriptRunner {
 public:
  ScriptRunner(Engine& engine, Script script) : engine_(engine), script_(std::move(script)) {}

  /// Runs, in order, every line not yet run whose time is at most `time`. False once a line was
  /// bad; it has logged why, and no later line runs.
  bool runDue(double time);
  bool quit() const { return quit_; }
  bool failed() const { return failed_; }
  bool finished() const { return next_ == script_.commands().size(); }
  /// The window the window verbs (screenshot, keys, the fps, ui and drive dumps) reach; none in
  /// a headless run, where they only say so.
  void setWindow(ScriptWindow* window) { window_ = window; }
  /// The scene a `load` line at time 0 chose to start in, in place of the run's first scene.
  const std::optional<std::string>& firstScene() const { return firstScene_; }
  /// Whether the run's time `now` (the clock's unscaled time) has reached `time`, with the
  /// scheduler's allowance for a sum of float frame times.
  static bool reached(double now, double time) { return now + kAllowance >= time; }

 private:
  static constexpr double kAllowance = 1e-6;

  bool run(const ScriptCommand& c);
  bool dump(const ScriptCommand& c);
  bool click(const ScriptCommand& c);
  void sounds();
  bool quality(const ScriptCommand& c);
  bool windowed(const ScriptCommand& c);
  void adClose();
  bool call(const ScriptCommand& c);
  bool contact(const ScriptCommand& c);
  void setPref(const ScriptCommand& c);
  bool load(const ScriptCommand& c);
  GameObject* object(const ScriptCommand& c);
  GameObject* bus(const ScriptCommand& c);
  bool fail(const ScriptCommand& c, const std::string& problem);
  void echo(const std::string& what);

  Engine& engine_;
  Script script_;
  ScriptWindow* window_ = nullptr;
  std::size_t next_ = 0;
  std::uint64_t soundsSeen_ = 0;  // audio records that a `dump sounds` has looked at
  bool quit_ = false;
  bool failed_ = false;
  std::optional<std::string> firstScene_;
};

}  // namespace fb
