#include "scenes/TrafficBuilder.h"

#include <cmath>
#include <string_view>

#include "content/LevelCatalog.h"
#include "physics/RigidBody.h"
#include "play/route/PlayerBusBridge.h"
#include "play/route/TrafficComponent.h"
#include "poses/TrafficCarPose.h"
#include "poses/TrafficLightPose.h"
#include "scenes/LevelChoice.h"
#include "scenes/ObjectModels.h"
#include "traffic/TrafficLanes.h"

namespace fb {

namespace {
const std::vector<BodySpec>& vehiclesOf(const DrivingSceneSpec& scene) {
  static const std::vector<BodySpec> none;
  if (const LevelSpec* level = LevelChoice::of(scene)) return level->route.traffic;
  return scene.openWorld ? scene.openWorld->traffic : none;
}

// Linear RGB paints, taken in turn: red, white, navy, sky blue, silver, green, black, yellow.
constexpr glm::vec4 kPaints[] = {
    {0.8f, 0.15f, 0.15f, 1.0f},  {0.9f, 0.9f, 0.92f, 1.0f},  {0.15f, 0.2f, 0.3f, 1.0f},
    {0.2f, 0.5f, 0.8f, 1.0f},    {0.55f, 0.57f, 0.6f, 1.0f}, {0.15f, 0.45f, 0.2f, 1.0f},
    {0.05f, 0.05f, 0.06f, 1.0f}, {0.95f, 0.75f, 0.1f, 1.0f},
};

struct WheelSize {
  std::string_view model;
  float radius;  // metres, as the model's wheels are made
};
constexpr WheelSize kWheels[] = {
    {"car_hatchback", 0.31f}, {"car_sedan", 0.32f},  {"car_van", 0.4f},
    {"truck", 0.5f},          {"police_car", 0.32f},
};

float wheelRadius(std::string_view model) {
  for (const WheelSize& w : kWheels) {
    if (w.model == model) return w.radius;
  }
  return 0.35f;
}

// The traffic keeps a car's point at the middle of its box: the model stands half a height
// below, with the car's scale (its size) undone.
void dress(SceneKit& kit, GameObject& vehicle, const BodySpec& car, std::size_t i) {
  std::string model = ObjectModels::of(car.at, ObjectModels::trafficKind(car.size, i));
  GameObject& body = kit.unscaled("Model", vehicle, {0.0f, -0.5f * car.size.y, 0.0f});
  SceneKit::model(body, model, kPaints[i % std::size(kPaints)]);
  TrafficCarPose& pose = body.addComponent<TrafficCarPose>();
  pose.car = &vehicle;
  pose.wheelRadius = wheelRadius(model);
}

// A light's head stands on the kerb to the right of each stop line it rules, facing the cars
// that come to it.
constexpr float kKerbOffset = 2.6f;

void buildLightHead(SceneKit& kit, GameObject& root, const std::shared_ptr<const LaneGraph>& roads,
                    int lane, const std::string& name) {
  const Lane& l = roads->lanes()[static_cast<std::size_t>(lane)];
  glm::vec3 along = roads->directionAt({lane, l.length()});
  glm::vec3 right(along.z, 0.0f, -along.x);
  float yaw = glm::degrees(std::atan2(-along.x, -along.z));
  GameObject& head = kit.placed(name, &root, {l.points.back() + kKerbOffset * right, yaw});
  SceneKit::model(head, ObjectModels::of("TrafficLight"));
  TrafficLightPose& pose = head.addComponent<TrafficLightPose>();
  pose.roads = roads;
  pose.lane = lane;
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
    dress(kit, vehicle, vehicles[i], i);
    // The traffic moves it along its lane; physics only pushes the bus out of its way.
    RigidBody& body = vehicle.addComponent<RigidBody>();
    body.mass = 1200.0f;
    body.isKinematic = true;
    traffic.vehiclePool.emplace_back(&vehicle);
  }
  if (scene.roads) buildLights(kit, scene.roads);
  return root;
}

void TrafficBuilder::buildLights(SceneKit& kit, const std::shared_ptr<const LaneGraph>& roads) {
  GameObject& root = kit.object("TrafficLights");
  int heads = 0;
  for (const TrafficLight& light : roads->lights()) {
    for (const std::vector<int>& phase : light.phases) {
      for (int lane : phase) {
        buildLightHead(kit, root, roads, lane, "TrafficLight" + std::to_string(++heads));
      }
    }
  }
}

}  // namespace fb
