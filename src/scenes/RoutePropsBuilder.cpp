#include "scenes/RoutePropsBuilder.h"

#include <functional>
#include <map>

#include "look/Animator.h"
#include "play/route/DeactivateObject.h"
#include "play/route/LandMines.h"
#include "play/route/RepairingShopHandler.h"
#include "play/route/ServiceShopHandler.h"
#include "play/route/TollBarrier.h"
#include "scenes/EffectsBuilder.h"

namespace fb {

namespace {
// Animations the route switches on only once the bus gets there.
Animator& waitingAnimator(GameObject& o) {
  Animator& animator = o.addComponent<Animator>();
  animator.setEnabled(false);
  return animator;
}

// An effect of a station, hidden until the station works.
Ref<GameObject> effect(SceneKit& kit, const std::string& name, GameObject& station,
                       const glm::vec3& at, void (*dress)(SceneKit&, GameObject&)) {
  GameObject& o = kit.local(name, station, at, false);
  dress(kit, o);
  return Ref<GameObject>(&o);
}

// The toll's arm spans the bus's lane, the middle of the road, and leaves the traffic's lanes
// 3.5 m either side clear for the widest car (2.4 m). It hangs at the height of a bus's body
// above its wheels, which are rays and would roll under it.
constexpr glm::vec3 kTollArm{4.4f, 0.35f, 0.3f};
constexpr float kTollArmHeight = 1.0f;
constexpr glm::vec4 kTollArmPaint{0.9f, 0.15f, 0.1f, 1.0f};

// How long the explosion stays shown; its fire and smoke play out in the window after.
constexpr float kMineBlastSeconds = 0.8f;
}  // namespace

void RoutePropsBuilder::build(SceneKit& kit, GameObject& root, const RouteSpec& route) {
  auto each = [&kit, &root](const std::vector<Placement>& list, auto buildOne) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      buildOne(kit, root, list[i], std::to_string(i + 1));
    }
  };
  auto volumes = [&each](const std::vector<Placement>& list, const std::string& tag) {
    each(list, [&tag](SceneKit& k, GameObject& r, const Placement& at, const std::string& n) {
      k.volume(tag + n, &r, tag, at);
    });
  };
  each(route.tolls, buildToll);
  each(route.washStations, buildWashStation);
  each(route.repairShops, buildRepairShop);
  buildCheckpoints(kit, root, route.checkpoints);
  volumes(route.inspections, "Inspection");
  volumes(route.coins, "Coin");
  volumes(route.diamonds, "Diamond");
  each(route.moveables, buildMoveable);
  each(route.landMines, buildLandMine);
  buildProps(kit, root, route.props);
}

// The barrier's animation sits on the toll volume itself: paying raises the barrier of the
// toll entered last. The arm stands across the middle of the volume, so a bus coming from either
// way is inside the volume, and stopped by it, before its nose reaches the arm.
void RoutePropsBuilder::buildToll(SceneKit& kit, GameObject& root, const Placement& at,
                                  const std::string& n) {
  GameObject& plaza = kit.volume("TollPlaza" + n, &root, "TollPlaza", at).gameObject();
  Animator& animation = waitingAnimator(plaza);
  GameObject& hinge =
      kit.local("TollBarrier" + n, plaza, {0.5f * kTollArm.x, kTollArmHeight, 0.0f});
  GameObject& arm = kit.local("TollBarrierArm" + n, hinge, {-0.5f * kTollArm.x, 0.0f, 0.0f});
  SceneKit::look(arm, Look::Shape::Box, kTollArmPaint, kTollArm);
  Collider& solid = arm.addComponent<Collider>();
  solid.size = kTollArm;
  solid.center = glm::vec3(0.0f, 0.5f * kTollArm.y, 0.0f);
  TollBarrier& barrier = hinge.addComponent<TollBarrier>();
  barrier.plaza = &animation;
  barrier.arm = &solid;
}

void RoutePropsBuilder::buildWashStation(SceneKit& kit, GameObject& root, const Placement& at,
                                         const std::string& n) {
  GameObject& station = kit.placed("WashStation" + n, &root, at);
  ServiceShopHandler& shop = station.addComponent<ServiceShopHandler>();
  kit.volume("ServiceShopPark" + n, &station, "ServiceShopPark", at);
  shop.ServiceShopParticles = {
      effect(kit, "WashFoam" + n, station, {0.0f, 3.0f, 0.0f}, EffectsBuilder::washFoam),
      effect(kit, "WashSpray" + n, station, {0.0f, 1.5f, 0.0f}, EffectsBuilder::washSpray)};
}

void RoutePropsBuilder::buildRepairShop(SceneKit& kit, GameObject& root, const Placement& at,
                                        const std::string& n) {
  GameObject& shop = kit.placed("RepairShop" + n, &root, at);
  RepairingShopHandler& handler = shop.addComponent<RepairingShopHandler>();
  kit.volume("RepairTrigger" + n, &shop, "RepairTrigger", at);
  for (float side : {-1.0f, 1.0f}) {
    std::string name = "Mechanic" + n + "_" + (side < 0.0f ? "1" : "2");
    GameObject& mechanic = kit.local(name, shop, {2.5f * side, 0.0f, 0.0f});
    handler.MechanicAnimators.emplace_back(&mechanic.addComponent<Animator>());
  }
  handler.RepairShopParticles = {
      effect(kit, "RepairSparks" + n, shop, {0.0f, 1.0f, 0.0f}, EffectsBuilder::repairSparks),
      effect(kit, "RepairSmoke" + n, shop, {0.0f, 2.5f, 0.0f}, EffectsBuilder::repairSmoke)};
}

// A checkpoint's volume stands in its gate: passing it hides both. Its crash zones stand apart,
// so they stay in play once the checkpoint is passed.
void RoutePropsBuilder::buildCheckpoints(SceneKit& kit, GameObject& root,
                                         const std::vector<CheckpointSpec>& checkpoints) {
  std::size_t zone = 0;
  for (std::size_t i = 0; i < checkpoints.size(); ++i) {
    std::string n = std::to_string(i + 1);
    GameObject& gate = kit.placed("CheckpointGate" + n, &root, checkpoints[i].at);
    // Set in the gate's own axes, so it stands exactly where the gate does.
    Transform& volume =
        kit.volume("CheckPoint" + n, &gate, "CheckPoint", {}).gameObject().transform();
    volume.setLocalPosition(glm::vec3(0.0f));
    volume.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    for (const Placement& at : checkpoints[i].crashZones) {
      kit.volume("CrashFromHill" + std::to_string(++zone), &root, "CrashFromHill", at);
    }
  }
}

void RoutePropsBuilder::buildMoveable(SceneKit& kit, GameObject& root, const Placement& at,
                                      const std::string& n) {
  GameObject& prop = kit.placed("MoveableProp" + n, &root, at);
  waitingAnimator(prop);
  kit.volume("Moveable" + n, &prop, "Moveable", at);
}

// The mine's ground collider is what a wheel rolls over, so it is solid, not a trigger. The
// mine's object is what the blast hides, its look and collider with it. The explosion stands
// beside the mine rather than under it, so it is not hidden with the mine: it hides itself once
// its effect has played.
void RoutePropsBuilder::buildLandMine(SceneKit& kit, GameObject& root, const Placement& at,
                                      const std::string& n) {
  GameObject& mine = kit.placed("Landmine" + n, &root, at);
  mine.setTag("Landmine");
  // Flat: the wheels roll over it and the body passes above.
  Collider& plate = mine.addComponent<Collider>();
  plate.size = glm::vec3(1.2f, 0.08f, 1.2f);
  plate.center = glm::vec3(0.0f, 0.04f, 0.0f);
  SceneKit::look(mine, Look::Shape::Colliders, {0.9f, 0.1f, 0.1f, 1.0f});
  LandMines& blast = mine.addComponent<LandMines>();
  blast.landMineObject = &mine;
  Placement above = at;
  above.position.y += 0.5f;
  GameObject& explosion = kit.placed("LandMineExplosion" + n, &root, above, false);
  EffectsBuilder::explosion(explosion, 6.0f);
  explosion.addComponent<DeactivateObject>()._timeDelay = kMineBlastSeconds;
  blast.explosionLandmineParticle = &explosion;
}

void RoutePropsBuilder::buildProps(SceneKit& kit, GameObject& root,
                                   const std::vector<BodySpec>& props) {
  std::map<std::string, int> counts;
  for (const BodySpec& prop : props) {
    GameObject& o =
        kit.solid(prop.kind + std::to_string(++counts[prop.kind]), &root, prop.at, prop.size);
    // Each kind of prop its own muted colour, the same every run.
    float hue = static_cast<float>(std::hash<std::string>{}(prop.kind) % 1000) / 1000.0f;
    SceneKit::look(o, Look::Shape::Colliders, {0.45f + 0.3f * hue, 0.5f, 0.75f - 0.3f * hue, 1.0f});
  }
}

}  // namespace fb
