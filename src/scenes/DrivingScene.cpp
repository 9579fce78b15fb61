#include "scenes/DrivingScene.h"

#include "content/LevelCatalog.h"
#include "look/Atmosphere.h"
#include "look/CameraView.h"
#include "physics/Collider.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "scenes/BusFleet.h"
#include "scenes/EffectsBuilder.h"
#include "scenes/GameplayCanvas.h"
#include "scenes/LevelTableBuilder.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SoundRig.h"
#include "scenes/TrafficBuilder.h"
#include "scenes/WorldBuilder.h"

namespace fb {

namespace {
// Snow hides the road ahead in white haze; off road the ground is earth.
void buildWeather(SceneKit& kit, GameObject& ground, const std::string& scene) {
  Atmosphere& air = kit.object("Atmosphere").addComponent<Atmosphere>();
  glm::vec4 earth{0.42f, 0.45f, 0.4f, 1.0f};
  if (scene == "SnowMode") {
    air.sky = {0.86f, 0.89f, 0.93f};
    air.fogDensity = 0.014f;
    earth = {0.92f, 0.94f, 0.97f, 1.0f};
  } else if (scene == "OffRoadMode") {
    air.fogDensity = 0.006f;
    earth = {0.5f, 0.4f, 0.28f, 1.0f};
  }
  SceneKit::look(ground, Look::Shape::Colliders, earth);
}

// Every level's parking-complete view looks at the bus being driven.
void aimCompleteViews(World& world, GameObject& fleet) {
  world.visit([&fleet](GameObject& o) {
    if (o.name() != "camPosOnComplete" || o.getComponent<CameraView>()) return;
    CameraView& view = o.addComponent<CameraView>();
    view.mode = CameraView::Mode::LookAt;
    view.target = &fleet;
    view.priority = 20;
  });
}

// Flat ground under the whole scene at height 0, where the roads are: a height field, since
// Bullet's rays lose their way on a box kilometres wide, and the wheels are rays.
GameObject& ground(SceneKit& kit) {
  constexpr int kPoints = 41;
  auto grid = std::make_shared<HeightGrid>();
  grid->columns = kPoints;
  grid->rows = kPoints;
  grid->spacing = 100.0f;
  grid->heights.assign(static_cast<std::size_t>(kPoints * kPoints), 0.0f);
  Collider& c = kit.object("Ground").addComponent<Collider>();
  c.shape = ShapeKind::HeightField;
  c.heightGrid = std::move(grid);
  return c.gameObject();
}
}  // namespace

void DrivingScene::build(World& world, const DrivingSceneSpec& scene, const BusCatalog& buses) {
  SceneKit kit(world);
  buildWeather(kit, ground(kit), scene.scene);
  WorldBuilder::build(kit, scene.world);
  EffectsBuilder::weather(kit, scene.scene);
  SoundRig::buildGameplay(kit);
  GameManager& gm = kit.object("GameManager").addComponent<GameManager>();
  // Ahead of the level table: a passenger who has boarded rides in the bus, and a look-up by
  // its name must find it there before the namesakes in the other levels.
  GameObject& explosion = kit.panel("Explosion", nullptr);
  EffectsBuilder::explosion(explosion, 9.0f);
  gm.PlayerBuses = BusFleet::build(kit, buses, explosion, scene.world.grip);
  LevelManager& table = kit.object("LevelManager").addComponent<LevelManager>();
  LevelTableBuilder::build(kit, table, scene);
  if (!gm.PlayerBuses.empty()) aimCompleteViews(world, *gm.PlayerBuses.front()->parent());
  GameplayCanvas::build(kit, gm);
  gm.TrafficControl = &TrafficBuilder::build(kit, scene, gm.PlayerBuses);
  LoadingScreen::build(kit);
}

}  // namespace fb
