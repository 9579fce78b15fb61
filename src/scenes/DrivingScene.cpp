#include "scenes/DrivingScene.h"

#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "scenes/BusFleet.h"
#include "scenes/GameplayCanvas.h"
#include "scenes/LevelTableBuilder.h"

namespace fb {

void DrivingScene::build(World& world, const DrivingSceneSpec& spec, const BusCatalog& buses) {
  SceneKit kit(world);
  GameManager& gm = kit.object("GameManager").addComponent<GameManager>();
  LevelManager& table = kit.object("LevelManager").addComponent<LevelManager>();
  LevelTableBuilder::build(kit, table, spec);
  GameplayCanvas::build(kit, gm);
  gm.PlayerBuses = BusFleet::build(kit, buses);
  gm.TrafficControl = &kit.object("TrafficControl", nullptr, false);
}

}  // namespace fb
