#include "scenes/TrafficBuilder.h"

#include "content/LevelCatalog.h"
#include "physics/RigidBody.h"
#include "play/route/PlayerBusBridge.h"
#include "play/route/TrafficComponent.h"
#include "scenes/LevelChoice.h"
#include "traffic/TrafficLanes.h"

namespace fb {

namespace {
const std::vector<BodySpec>& vehiclesOf(const DrivingSceneSpec& scene) {
  static const std::vector<BodySpec> none;
  if (const LevelSpec* level = LevelChoice::of(scene)) return level->route.traffic;
  return scene.openWorld ? scene.openWorld->traffic : none;
}
}  // namespace

GameObject& TrafficBuilder::build(SceneKit& kit, const DrivingSceneSpec& scene,
                                  const std::vector<Ref<GameObject>>& buses) {
  GameObject& root = kit.object("TrafficControl", nullptr, false);
  GameObject& system = kit.object("TrafficSystem", &root);
  TrafficComponent& traffic = system.addComponent<TrafficComponent>();
  traffic.players = buses;
  if (scene.roads) system.addComponent<TrafficLanes>().graph = scene.roads;
  const std::vector<BodySpec>& vehicles = vehiclesOf(scene);
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    GameObject& vehicle =
        kit.solid("TrafficCar" + std::to_string(i + 1), &system, vehicles[i].at, vehicles[i].size);
    vehicle.setLayer(PlayerBusBridge::kTrafficLayer);
    constexpr glm::vec4 kPaints[] = {{0.8f, 0.15f, 0.15f, 1.0f},
                                     {0.9f, 0.9f, 0.92f, 1.0f},
                                     {0.15f, 0.2f, 0.3f, 1.0f},
                                     {0.2f, 0.5f, 0.8f, 1.0f}};
    SceneKit::look(vehicle, Look::Shape::Colliders, kPaints[i % 4]);
    // The traffic moves it along its lane; physics only pushes the bus out of its way.
    RigidBody& body = vehicle.addComponent<RigidBody>();
    body.mass = 1200.0f;
    body.isKinematic = true;
    traffic.vehiclePool.emplace_back(&vehicle);
  }
  return root;
}

}  // namespace fb
