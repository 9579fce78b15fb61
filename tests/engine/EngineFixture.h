#pragma once

// A headless game for engine tests: one Engine per test, stepped at a fixed 1/60 s, and probe
// components that write every callback they get into one list, so a test can pin the order.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Contract.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "host/GameEngine.h"
#include "physics/Collider.h"
#include "physics/Collision.h"

namespace fb::test {

inline constexpr double kDt = 1.0 / 60.0;

using Lines = std::vector<std::string>;

/// Callbacks in the order the engine made them, as "label.callback".
class CallLog {
 public:
  void add(std::string line) { lines_.push_back(std::move(line)); }
  /// Everything since the last take: each step of a test pins only what that step caused.
  Lines take() { return std::exchange(lines_, {}); }

 private:
  Lines lines_;
};

/// Records each lifecycle callback; `then` runs an action once, right after the named callback
/// is recorded, which is how a test reacts inside a callback.
template <class Self>
class Recording : public Behaviour<Self> {
 public:
  Recording(CallLog& log, std::string label) : log_(&log), label_(std::move(label)) {}

  const std::string& label() const { return label_; }
  void then(const std::string& callback, std::function<void()> action) {
    actions_[callback] = std::move(action);
  }
  /// The operation delayed calls and buttons reach by name.
  void ping() { note("ping"); }

  void onCreate() override { note("onCreate"); }
  void onEnable() override { note("onEnable"); }
  void onFirstFrame() override { note("onFirstFrame"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void onTriggerEnter(Collider& /*volume*/) override { note("onTriggerEnter"); }
  void onCollisionStart(const Collision& /*collision*/) override { note("onCollisionStart"); }

 protected:
  void note(const std::string& callback) {
    log_->add(label_ + "." + callback);
    auto it = actions_.find(callback);
    if (it == actions_.end()) return;
    // Taken out first: the action may add another one for the same callback.
    std::function<void()> action = std::move(it->second);
    actions_.erase(it);
    action();
  }

 private:
  CallLog* log_;
  std::string label_;
  std::map<std::string, std::function<void()>> actions_;
};

/// A probe that does not override onFrame, so it must stay off the per-frame list.
class Probe final : public Recording<Probe> {
 public:
  using Recording::Recording;
  static ClassInfo describe() { return ClassInfo("Probe").op("Ping", &Probe::ping); }
};

/// A probe that overrides onFrame.
class SteppingProbe final : public Recording<SteppingProbe> {
 public:
  using Recording::Recording;
  static ClassInfo describe() {
    return ClassInfo("SteppingProbe").op("Ping", &SteppingProbe::ping);
  }
  void onFrame() override { note("onFrame"); }
};

/// A probe on the physics-step list.
class PhysicsProbe final : public Recording<PhysicsProbe> {
 public:
  using Recording::Recording;
  static ClassInfo describe() { return ClassInfo("PhysicsProbe"); }
  void onFixedStep() override { note("onFixedStep"); }
};

/// Stands in for the game's mine: counts the calls that reach it by name.
class MineProbe final : public Behaviour<MineProbe> {
 public:
  static ClassInfo describe() {
    return ClassInfo("MineProbe").op("LandMineBlast", &MineProbe::blast);
  }
  int blasts = 0;
  void blast() { ++blasts; }
};

/// While it lives, the engine's broken contracts are recorded here (their messages) instead of
/// aborting the test.
class BrokenContracts {
 public:
  BrokenContracts()
      : previous_(setContractHandler(
            [this](const ContractViolation& v) { messages_.emplace_back(v.message); })) {}
  ~BrokenContracts() { setContractHandler(std::move(previous_)); }
  BrokenContracts(const BrokenContracts&) = delete;
  BrokenContracts& operator=(const BrokenContracts&) = delete;

  Lines take() { return std::exchange(messages_, {}); }

 private:
  Lines messages_;
  ContractHandler previous_;
};

class EngineTest : public ::testing::Test {
 protected:
  World& world() { return engine.world(); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.frame(kDt);
  }
  bool logged(std::string_view fragment, LogLine::Level level = LogLine::Level::Error) {
    for (const LogLine& line : engine.log().lines()) {
      if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
  }

  // Declared first so that it outlives the engine, whose shutdown still records onDestroy.
  CallLog calls;
  GameEngine engine{GameOptions{}};
};

}  // namespace fb::test
