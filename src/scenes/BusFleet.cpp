#include "scenes/BusFleet.h"

#include "content/BusCatalog.h"
#include "look/CameraView.h"
#include "look/LampLight.h"
#include "physics/RigidBody.h"
#include "play/route/PlayerBusBridge.h"
#include "poses/BusPose.h"
#include "scenes/BusCabin.h"
#include "scenes/EffectsBuilder.h"
#include "vehicle/VehicleController.h"

namespace fb {

namespace {
// The body's underside above the road: the bus object's origin is on the road.
constexpr float kGroundClearance = 0.45f;
// Low, where the chassis, engine and tanks are, so a bus leaning in a turn rights itself.
constexpr float kCenterOfMassHeight = 0.9f;
// The headlights' beam in the dark: from the middle of the front at their height, lighting the
// road some 40 m ahead.
constexpr float kHeadlightHeight = 0.9f;
constexpr float kHeadlightReach = 42.0f;
constexpr glm::vec3 kHeadlightColor{2.6f, 2.5f, 2.1f};

void headlights(GameObject& bus, const glm::vec3& size) {
  LampLight& beam = bus.addComponent<LampLight>();
  beam.beam = true;
  beam.offset = glm::vec3(0.0f, kHeadlightHeight, 0.5f * size.z);
  beam.reach = kHeadlightReach;
  beam.color = kHeadlightColor;
}
}  // namespace

std::vector<Ref<GameObject>> BusFleet::build(SceneKit& kit, const BusCatalog& catalog,
                                             GameObject& explosion, float grip) {
  GameObject& fleet = kit.object("PlayerBuses");
  // The window's camera rides behind whichever bus is out.
  CameraView& chase = fleet.addComponent<CameraView>();
  chase.mode = CameraView::Mode::Chase;
  chase.target = &fleet;
  std::vector<Ref<GameObject>> buses;
  for (const BusSpec& model : catalog.buses()) {
    GameObject& bus = kit.object(model.name, &fleet, false);
    bus.setTag("Player");
    RigidBody& body = bus.addComponent<RigidBody>();
    body.mass = model.mass;
    body.drag = 0.01f;
    body.centerOfMass = glm::vec3(0.0f, kCenterOfMassHeight, 0.0f);
    Collider& hull = bus.addComponent<Collider>();
    hull.size = model.size;
    hull.center = glm::vec3(0.0f, kGroundClearance + 0.5f * model.size.y, 0.0f);
    // Made to the bus's size and painted in its colour: its origin on the road under the
    // middle, as the bus's is.
    SceneKit::model(bus, model.model);
    VehicleController& wheels = bus.addComponent<VehicleController>();
    wheels.tuning = model.vehicle;
    wheels.tuning.frictionSlip *= grip;
    EffectsBuilder::exhaust(kit, bus, model.size);
    headlights(bus, model.size);
    PlayerBusBridge& bridge = bus.addComponent<PlayerBusBridge>();
    bridge.Explosion = &explosion;
    BusCabin::build(kit, bridge, model, catalog.cabin());
    bus.addComponent<BusPose>().door = bridge.BusDoor;
    buses.emplace_back(&bus);
  }
  return buses;
}

}  // namespace fb
