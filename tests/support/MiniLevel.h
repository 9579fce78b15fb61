#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "host/GameEngine.h"

namespace fb {
class GameManager;
class PlayerBusBridge;
}  // namespace fb

namespace fb::test {

/// A small driving scene built in the test: the real level controller with its UI, one level of
/// City with `passengers[k]` waiting at stop k + 1 (the last stop has none), and one bus with
/// its door, door camera and seated figures but no paths, so walkers stand still.
class MiniLevel : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  /// Builds and starts the level; runs its first frame.
  void start(std::vector<int> passengers, int mode = 0, int reward = 200);
  void frames(int n);
  void seconds(double s) { frames(static_cast<int>(s / kDt + 0.5)); }
  double now() { return engine.clock().time(); }

  GameManager& gm();
  PlayerBusBridge& bus();
  GameObject& object(const std::string& name);
  std::vector<GameObject*> passengers() const;

  GameEngine engine;

 private:
  std::vector<int> stops_;
};

}  // namespace fb::test
