#include "scenes/DrivingScene.h"

#include "content/LevelCatalog.h"
#include "content/PlayerTexts.h"
#include "look/CameraView.h"
#include "physics/Collider.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/RideWatch.h"
#include "scenes/BusFleet.h"
#include "scenes/DressingBuilder.h"
#include "scenes/EffectsBuilder.h"
#include "scenes/FirstHintsBuilder.h"
#include "scenes/GameplayCanvas.h"
#include "scenes/GroundHeights.h"
#include "scenes/HudFeed.h"
#include "scenes/LevelTableBuilder.h"
#include "scenes/LoadingScreen.h"
#include "scenes/RoadSurfaceBuilder.h"
#include "scenes/SoundRig.h"
#include "scenes/TrafficBuilder.h"
#include "scenes/WorldBuilder.h"
#include "vehicle/ComfortLimits.h"

namespace fb {

namespace {
// Every level's parking-complete view looks at the bus being driven, the camera moving there
// from behind the bus rather than cutting to it.
void aimCompleteViews(World& world, GameObject& fleet) {
  world.visit([&fleet](GameObject& o) {
    if (o.name() != "camPosOnComplete" || o.getComponent<CameraView>()) return;
    CameraView& view = o.addComponent<CameraView>();
    view.mode = CameraView::Mode::LookAt;
    view.target = &fleet;
    view.priority = 20;
    view.glideSeconds = 1.8f;
  });
}

// Flat ground under the whole scene at height 0, where the roads are: a height field, since
// Bullet's rays lose their way on a box kilometres wide, and the wheels are rays. It is drawn as
// the terrain (WorldBuilder), so it has no look of its own.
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

void DrivingScene::build(World& world, const DrivingSceneSpec& scene, const BusCatalog& buses,
                         const PlayerTexts& texts, const ComfortLimits& comfort) {
  SceneKit kit(world);
  ground(kit);
  GroundHeights heights(scene.world.ground);
  WorldBuilder::build(kit, scene.world, heights);
  std::shared_ptr<const RoadSurfaces> roads = RoadSurfaceBuilder::build(kit, scene, heights);
  EffectsBuilder::weather(kit, scene.world.style);
  SoundRig::buildGameplay(kit, scene.world.style);
  GameManager& gm = kit.object("GameManager").addComponent<GameManager>();
  RideWatch& watch = gm.gameObject().addComponent<RideWatch>();
  watch.limits = comfort;
  // Ahead of the level table: a passenger who has boarded rides in the bus, and a look-up by
  // its name must find it there before the namesakes in the other levels.
  GameObject& explosion = kit.panel("Explosion", nullptr);
  EffectsBuilder::explosion(explosion, 9.0f);
  gm.PlayerBuses = BusFleet::build(kit, buses, explosion, scene.world.grip);
  LevelManager& table = kit.object("LevelManager").addComponent<LevelManager>();
  LevelTableBuilder::build(kit, table, scene);
  RoadSurfaceBuilder::paintBays(kit, scene, table, heights);
  DressingBuilder::build(kit, scene, *roads, table, heights);
  if (!gm.PlayerBuses.empty()) aimCompleteViews(world, *gm.PlayerBuses.front()->parent());
  GameplayCanvas::build(kit, gm);
  FirstHintsBuilder::build(kit, gm, texts);
  gm.TrafficControl = &TrafficBuilder::build(kit, scene, gm.PlayerBuses);
  LoadingScreen::build(kit, texts.tips);
  HudFeed::build(kit.object("DrivingHud"), scene, table, gm);
}

}  // namespace fb
