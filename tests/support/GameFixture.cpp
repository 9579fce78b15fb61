/*
 * Drives the whole game from a test: the constructor registers the scenes, start stores the
 * selection in the progress controllers before loading the scene chosen for the mode, and frames
 * steps the engine at a fixed interval. A failed lookup marks the test as failed but still yields
 * a usable object, so the test carries on.
 */
#include "support/GameFixture.h"

#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "scenes/GameScenes.h"
#include "ui/Text.h"
#include "vehicle/VehicleController.h"

namespace fb::test {

const GameContent& GameFixture::content() {
  // Both statics are made at the first call, so the content is read once per test program and
  // shared by its fixtures.
  static Log quiet;
  static const GameContent loaded = GameContent::load(GameContent::defaultDir(), quiet);
  return loaded;
}

GameFixture::GameFixture() {
  GameScenes::registerAll(engine, content());
}

void GameFixture::start(int mode, int level, int bus) {
  DataController::setLastSelectedGameMode(mode);
  DataController::setSceneToLoad(GameScenes::sceneForMode(mode));
  DataController::setLastSelectedInventoryItem(bus);
  ApplicationController::SelectedLevel() = level;
  startScene(GameScenes::sceneForMode(mode));
}

void GameFixture::startScene(const std::string& scene) {
  // As at a launch: the services the first scene keeps alive come first (once).
  engine.world().beginBuild();
  GameScenes::buildPersistent(engine.world());
  engine.world().endBuild();
  ASSERT_TRUE(engine.scenes().loadNow(scene));
}

void GameFixture::frames(int n) {
  for (int i = 0; i < n; ++i) engine.frame(kDt);
}

GameObject& GameFixture::object(const std::string& name) {
  GameObject* o = engine.world().find(name);
  EXPECT_NE(o, nullptr) << "no object named " << name;
  return o ? *o : missing();
}

std::string GameFixture::text(const std::string& name) {
  Text* t = object(name).getComponent<Text>();
  return t ? t->text : "<no text>";
}

GameObject& GameFixture::missing() {
  // Made at the first failed lookup and reused by later ones, so repeated failures add one
  // placeholder.
  if (!missing_) missing_ = &engine.world().create("<missing>");
  return *missing_;
}

GameObject& GameFixture::bus() {
  VehicleController* vc = VehicleController::current();
  EXPECT_NE(vc, nullptr) << "no bus is driving";
  return vc ? vc->gameObject() : missing();
}

}  // namespace fb::test
