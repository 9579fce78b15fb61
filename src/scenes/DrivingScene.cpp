#include "scenes/DrivingScene.h"

#include "frontend/LoadingController.h"
#include "platform/Collider.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "scenes/BusFleet.h"
#include "scenes/GameplayCanvas.h"
#include "scenes/LevelTableBuilder.h"
#include "scenes/SoundRig.h"
#include "scenes/TrafficBuilder.h"

namespace fb {

namespace {
// Flat ground under the whole scene at height 0, where the roads are: a height field, since
// Bullet's rays lose their way on a box kilometres wide, and the wheels are rays.
void ground(SceneKit& kit) {
  constexpr int kPoints = 41;
  auto grid = std::make_shared<HeightGrid>();
  grid->columns = kPoints;
  grid->rows = kPoints;
  grid->spacing = 100.0f;
  grid->heights.assign(static_cast<std::size_t>(kPoints * kPoints), 0.0f);
  Collider& c = kit.object("Ground").addComponent<Collider>();
  c.shape = ShapeKind::HeightField;
  c.heightGrid = std::move(grid);
}
}  // namespace

void DrivingScene::build(World& world, const DrivingSceneSpec& scene, const BusCatalog& buses) {
  SceneKit kit(world);
  ground(kit);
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
