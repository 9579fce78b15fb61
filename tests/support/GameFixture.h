#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/GameContent.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"

namespace fb::test {

/// A whole game on an in-memory store, stepped by hand at 1/60 s, with the real scenes and
/// content. `start` makes the selection as the menu would and loads the mode's driving scene;
/// the save store can be prepared before it, as a stored game would be found at a launch.
class GameFixture : public ::testing::Test {
 public:
  static const GameContent& content();

 protected:
  static constexpr double kDt = 1.0 / 60.0;

  GameFixture();

  void start(int mode, int level, int bus);
  void startScene(const std::string& scene);
  void frames(int n);
  void seconds(double s) { frames(static_cast<int>(s / kDt + 0.5)); }

  GameObject& object(const std::string& name);
  bool active(const std::string& name) { return object(name).activeInHierarchy(); }
  std::string text(const std::string& name);
  GameObject& bus();

  GameEngine engine;

 private:
  GameObject& missing();
  GameObject* missing_ = nullptr;
};

}  // namespace fb::test
