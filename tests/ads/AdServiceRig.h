#pragma once

// The ad service as a launch makes it, from the shipped ad settings, alone in a game stepped at
// 1/60 s on the simulated network.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "scenes/AdServices.h"
#include "sdk/ads/AdsSdk.h"

namespace fb::test {

using Slot = AdManager::Slot;
using Lines = std::vector<std::string>;

class AdServiceRig : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  /// Builds the service; its start-up begins on the first frame.
  void build() {
    engine.world().beginBuild();
    AdServices::build(engine.world());
    engine.world().endBuild();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
  }
  void seconds(double s) { frames(static_cast<int>(s / kDt + 0.5)); }
  /// Steps until `done` holds, for at most `limit` seconds of game time.
  bool runUntil(const std::function<bool()>& done, double limit = 20.0) {
    for (int i = 0; i < static_cast<int>(limit / kDt) && !done(); ++i) engine.frame(kDt);
    return done();
  }
  AdManager& ads() { return *AdManager::Instance(); }
  std::string state(Slot slot) { return ads().slotState(slot); }
  Lines states() {
    Lines all;
    for (int i = 0; i < AdManager::kSlots; ++i) all.push_back(state(static_cast<Slot>(i)));
    return all;
  }
  static Lines every(const std::string& state) { return Lines(AdManager::kSlots, state); }
  bool allReady() { return states() == every("ready"); }
  /// The slot on the screen, or "none".
  std::string showing() {
    for (int i = 0; i < AdManager::kSlots; ++i) {
      if (state(static_cast<Slot>(i)) == "showing")
        return AdManager::slotName(static_cast<Slot>(i));
    }
    return "none";
  }
  /// The viewer closes the ad on the screen; steps until the service has heard of it.
  void closeTheAd() {
    engine.service<AdsSdk>().closeFullScreenAd();
    runUntil([this] { return showing() == "none"; }, 1.0);
  }
  /// Log lines that are exactly `text`.
  std::size_t lines(const std::string& text) {
    std::size_t n = 0;
    for (const LogLine& line : engine.log().lines()) n += line.text == text;
    return n;
  }
  Lines errors() {
    Lines found;
    for (const LogLine& line : engine.log().lines()) {
      if (line.level == LogLine::Level::Error) found.push_back(line.text);
    }
    return found;
  }

  GameEngine engine;
};

}  // namespace fb::test
