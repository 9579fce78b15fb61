/*
 * Registers a builder for each scene name with the engine's scene manager and keeps the long-lived
 * services to one set. The builders hold pointers into the game content and build their scene in
 * the world handed to them later. The splash makes the services before its own canvas.
 */
#include "scenes/GameScenes.h"

#include "content/GameContent.h"
#include "content/MenuSettingsFile.h"
#include "engine/Engine.h"
#include "frontend/SplashLoadingController.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "scenes/AdServices.h"
#include "scenes/DeviceServices.h"
#include "scenes/DrivingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneKit.h"
#include "ui/Canvas.h"

namespace fb {

namespace {
void buildSplash(World& world) {
  GameScenes::buildPersistent(world);
  SceneKit kit(world);
  GameObject& canvas = kit.object("SplashCanvas");
  canvas.addComponent<Canvas>();
  kit.text("Title", &canvas, "Farebox");
  canvas.addComponent<SplashLoadingController>().TimeToLoad = 0.5f;
}

}  // namespace

void GameScenes::buildPersistent(World& world) {
  for (GameObject* root : world.roots()) {
    // Both tests matter: an object that merely has the name is not kept across loads, so it does
    // not count as the services.
    if (root->keptAlive() && root->name() == "GameServices") return;  // a launch makes them once
  }
  GameObject& services = world.create("GameServices");
  services.keepAlive();
  services.addComponent<DataController>();
  services.addComponent<ApplicationController>();
  DeviceServices::build(world);
  AdServices::build(world);
}

void GameScenes::registerAll(Engine& engine, const GameContent& content) {
  SceneManager& scenes = engine.scenes();
  MenuSettings::current() =
      MenuSettingsFile::load(GameContent::defaultDir() / "settings.json", engine.log());
  scenes.add("Splash", buildSplash);
  // The builders capture pointers, not copies, so `content` and its driving scenes must stay where
  // they are.
  const BusCatalog* garage = &content.buses;
  const PlayerTexts* texts = &content.texts;
  scenes.add("MainMenu",
             [garage, texts](World& world) { MainMenuScene::build(world, *garage, *texts); });
  for (const char* name : GameContent::kDrivingScenes) {
    const DrivingSceneSpec* levels = content.drivingScene(name);
    const BusCatalog* buses = &content.buses;
    const ComfortLimits* comfort = &content.comfort;
    scenes.add(name, [levels, buses, texts, comfort, name](World& world) {
      // Every drive starts its random numbers afresh from the game's seed, whatever the menus
      // drew before: a run recorded in the window plays again the same in a fresh game.
      Engine::current().random().restart();
      // A scene without a level spec is still built, from a default spec that carries just the
      // scene's name.
      DrivingSceneSpec empty;
      empty.scene = name;
      DrivingScene::build(world, levels ? *levels : empty, *buses, *texts, *comfort);
    });
  }
}

std::string GameScenes::sceneForMode(int mode) {
  switch (mode) {
    case 1:
      return "OffRoadMode";
    case 2:
      return "SnowMode";
    case 4:
      return "ParkingMode";
    // Mode 3, like 0 or -1, has no case of its own and lands in the city.
    default:
      return "CityMode";
  }
}

}  // namespace fb
