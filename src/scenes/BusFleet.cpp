#include "scenes/BusFleet.h"

#include "platform/RigidBody.h"
#include "platform/VehicleController.h"
#include "route/PlayerBusBridge.h"
#include "scenes/BusCabin.h"
#include "scenes/BusCatalog.h"

namespace fb {

std::vector<Ref<GameObject>> BusFleet::build(SceneKit& kit, const BusCatalog& catalog,
                                             GameObject& explosion) {
  GameObject& fleet = kit.object("PlayerBuses");
  std::vector<Ref<GameObject>> buses;
  for (const BusSpec& model : catalog.buses()) {
    GameObject& bus = kit.object(model.name, &fleet, false);
    bus.setTag("Player");
    RigidBody& body = bus.addComponent<RigidBody>();
    body.mass = model.mass;
    body.drag = 0.01f;
    bus.addComponent<Collider>();
    bus.addComponent<VehicleController>().tuning = model.vehicle;
    PlayerBusBridge& bridge = bus.addComponent<PlayerBusBridge>();
    bridge.Explosion = &explosion;
    BusCabin::build(kit, bridge, model, catalog.cabin());
    buses.emplace_back(&bus);
  }
  return buses;
}

}  // namespace fb
