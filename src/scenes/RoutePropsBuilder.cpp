#include "scenes/RoutePropsBuilder.h"

#include <functional>
#include <map>

#include "look/Animator.h"
#include "play/route/DeactivateObject.h"
#include "play/route/LandMines.h"
#include "play/route/RepairingShopHandler.h"
#include "play/route/ServiceShopHandler.h"
#include "play/route/TollBarrier.h"
#include "poses/BarrierPose.h"
#include "poses/MoveAside.h"
#include "poses/SpinPose.h"
#include "scenes/EffectsBuilder.h"
#include "scenes/FigureDress.h"
#include "scenes/ObjectModels.h"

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
// The barrier model's arm pivots 1.93 m from its origin, 0.9 m up: its origin goes there from
// the hinge. Its booth faces the lane from beyond the traffic's lane on the right.
constexpr glm::vec3 kTollPost{0.5f * kTollArm.x - 1.93f, 0.0f, 0.0f};
constexpr glm::vec3 kTollBooth{8.0f, 0.0f, 0.0f};

// A moveable's pieces stand this far apart across the lane and go this far aside.
constexpr float kMoveablePitch = 2.0f;
constexpr float kMoveableClear = 3.0f;

// The patrol car stands past the traffic's lane on the right, its officer at its front.
constexpr glm::vec3 kPoliceCar{6.5f, 0.0f, 0.0f};
constexpr glm::vec3 kOfficer{4.9f, 0.0f, 3.0f};

// How long the explosion stays shown; its fire and smoke play out in the window after.
constexpr float kMineBlastSeconds = 0.8f;
}  // namespace

void RoutePropsBuilder::build(SceneKit& kit, GameObject& root, const RouteSpec& route) {
  auto each = [&kit, &root](const std::vector<Placement>& list, auto buildOne) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      buildOne(kit, root, list[i], std::to_string(i + 1));
    }
  };
  each(route.tolls, buildToll);
  each(route.washStations, buildWashStation);
  each(route.repairShops, buildRepairShop);
  buildCheckpoints(kit, root, route.checkpoints);
  each(route.inspections, buildInspection);
  each(route.coins, [](SceneKit& k, GameObject& r, const Placement& at, const std::string& n) {
    buildPickUp(k, r, "Coin", at, n);
  });
  each(route.diamonds, [](SceneKit& k, GameObject& r, const Placement& at, const std::string& n) {
    buildPickUp(k, r, "Diamond", at, n);
  });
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
  Collider& solid = arm.addComponent<Collider>();
  solid.size = kTollArm;
  solid.center = glm::vec3(0.0f, 0.5f * kTollArm.y, 0.0f);
  TollBarrier& barrier = hinge.addComponent<TollBarrier>();
  barrier.plaza = &animation;
  barrier.arm = &solid;
  // The model's arm turns where the hinge is; its booth stands past the traffic's lane.
  GameObject& post = kit.local("TollBarrierPost" + n, plaza, kTollPost);
  SceneKit::model(post, ObjectModels::of(at, "TollBarrier"));
  post.addComponent<BarrierPose>().hinge = &hinge;
  GameObject& booth = kit.local("TollBooth" + n, plaza, kTollBooth);
  booth.transform().setLocalRotation(yawRotation(270.0f));
  SceneKit::model(booth, ObjectModels::of("TollBooth"));
}

void RoutePropsBuilder::buildWashStation(SceneKit& kit, GameObject& root, const Placement& at,
                                         const std::string& n) {
  GameObject& station = kit.placed("WashStation" + n, &root, at);
  ServiceShopHandler& shop = station.addComponent<ServiceShopHandler>();
  kit.volume("ServiceShopPark" + n, &station, "ServiceShopPark", at);
  shop.ServiceShopParticles = {
      effect(kit, "WashFoam" + n, station, {0.0f, 3.0f, 0.0f}, EffectsBuilder::washFoam),
      effect(kit, "WashSpray" + n, station, {0.0f, 1.5f, 0.0f}, EffectsBuilder::washSpray)};
  SceneKit::model(station, ObjectModels::of(at, "Wash"));
  SpinPose& brushes = station.addComponent<SpinPose>();
  brushes.nodes = {{"Brush_L", 1.0f}, {"Brush_R", -1.0f}};
  brushes.degreesPerSecond = 240.0f;
  brushes.spinWhileActive(*shop.ServiceShopParticles.front());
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
    mechanic.transform().setLocalRotation(yawRotation(side < 0.0f ? 90.0f : 270.0f));
    FigureDress::dress(mechanic, FigureDress::seedOf(name), ObjectModels::of("Mechanic"));
  }
  SceneKit::model(shop, ObjectModels::of(at, "RepairShop"));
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
    SceneKit::model(gate, ObjectModels::of(checkpoints[i].at, "Checkpoint"));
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

// Three pieces across the lane (cones unless the level names another model), pushed aside to
// either side once the bus reaches them.
void RoutePropsBuilder::buildMoveable(SceneKit& kit, GameObject& root, const Placement& at,
                                      const std::string& n) {
  GameObject& prop = kit.placed("MoveableProp" + n, &root, at);
  Animator& animation = waitingAnimator(prop);
  kit.volume("Moveable" + n, &prop, "Moveable", at);
  const std::string model = ObjectModels::of(at, "Moveable");
  for (int k = -1; k <= 1; ++k) {
    GameObject& piece = kit.local("MoveablePiece" + n + "_" + std::to_string(k + 2), prop,
                                  {kMoveablePitch * static_cast<float>(k), 0.0f, 0.0f});
    SceneKit::model(piece, model);
    MoveAside& aside = piece.addComponent<MoveAside>();
    aside.trigger = &animation;
    aside.shift = glm::vec3(k < 0 ? -kMoveableClear : kMoveableClear, 0.0f, 0.0f);
  }
}

// A patrol car on the right of the lane and its officer waving the bus down beside it.
void RoutePropsBuilder::buildInspection(SceneKit& kit, GameObject& root, const Placement& at,
                                        const std::string& n) {
  GameObject& volume = kit.volume("Inspection" + n, &root, "Inspection", at).gameObject();
  GameObject& car = kit.local("PoliceCar" + n, volume, kPoliceCar);
  SceneKit::model(car, ObjectModels::of(at, "PoliceCar"));
  GameObject& officer = kit.local("Officer" + n, volume, kOfficer);
  officer.transform().setLocalRotation(yawRotation(270.0f));
  FigureDress::dress(officer, FigureDress::seedOf(officer.name()), ObjectModels::of("Officer"));
}

void RoutePropsBuilder::buildPickUp(SceneKit& kit, GameObject& parent, const std::string& tag,
                                    const Placement& at, const std::string& n) {
  GameObject& volume = kit.volume(tag + n, &parent, tag, at).gameObject();
  std::string model = ObjectModels::of(at, tag);
  if (model.empty()) return;
  // The pick-up's point is a little above the road; its model hovers just below that.
  SceneKit::model(volume, model, glm::vec4(1.0f), {0.0f, -0.25f, 0.0f});
  volume.addComponent<SpinPose>();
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
  SceneKit::model(mine, ObjectModels::of(at, "Landmine"));
  LandMines& blast = mine.addComponent<LandMines>();
  blast.landMineObject = &mine;
  Placement above = at;
  above.position.y += 0.5f;
  GameObject& explosion = kit.placed("LandMineExplosion" + n, &root, above, false);
  EffectsBuilder::explosion(explosion, 6.0f);
  explosion.addComponent<DeactivateObject>()._timeDelay = kMineBlastSeconds;
  blast.explosionLandmineParticle = &explosion;
}

// A kind with a model wears it, as made, standing on the prop's point; others show their solid.
void RoutePropsBuilder::buildProps(SceneKit& kit, GameObject& root,
                                   const std::vector<BodySpec>& props) {
  std::map<std::string, int> counts;
  for (const BodySpec& prop : props) {
    GameObject& o =
        kit.solid(prop.kind + std::to_string(++counts[prop.kind]), &root, prop.at, prop.size);
    if (std::string model = ObjectModels::of(prop.at, prop.kind); !model.empty()) {
      SceneKit::model(kit.unscaled("Model", o, glm::vec3(0.0f)), model);
      continue;
    }
    // Each kind of prop its own muted colour, the same every run.
    float hue = static_cast<float>(std::hash<std::string>{}(prop.kind) % 1000) / 1000.0f;
    SceneKit::look(o, Look::Shape::Colliders, {0.45f + 0.3f * hue, 0.5f, 0.75f - 0.3f * hue, 1.0f});
  }
}

}  // namespace fb
