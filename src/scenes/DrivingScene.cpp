#include "scenes/DrivingScene.h"

#include "frontend/LoadingController.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "scenes/BusFleet.h"
#include "scenes/GameplayCanvas.h"
#include "scenes/LevelCatalog.h"
#include "scenes/LevelTableBuilder.h"
#include "scenes/SoundRig.h"
#include "scenes/TrafficBuilder.h"
#include "scenes/WorldBuilder.h"

namespace fb {

void DrivingScene::build(World& world, const DrivingSceneSpec& scene, const BusCatalog& buses) {
  SceneKit kit(world);
  WorldBuilder::build(kit, scene.world);
  SoundRig::buildGameplay(kit);
  GameManager& gm = kit.object("GameManager").addComponent<GameManager>();
  // Ahead of the level table: a passenger who has boarded rides in the bus, and a look-up by
  // its name must find it there before the namesakes in the other levels.
  gm.PlayerBuses = BusFleet::build(kit, buses, kit.panel("Explosion", nullptr));
  LevelManager& table = kit.object("LevelManager").addComponent<LevelManager>();
  LevelTableBuilder::build(kit, table, scene);
  GameplayCanvas::build(kit, gm);
  gm.TrafficControl = &TrafficBuilder::build(kit, scene, gm.PlayerBuses);
  LoadingController& loading = kit.object("LoadingCanvas").addComponent<LoadingController>();
  loading.ContainerGo = &kit.panel("LoadingPanel", &loading.gameObject());
  loading.TimeToLoad = 1.0f;
}

}  // namespace fb
