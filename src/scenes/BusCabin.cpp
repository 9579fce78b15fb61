#include "scenes/BusCabin.h"

#include "content/BusCatalog.h"
#include "look/Animator.h"
#include "look/CameraView.h"
#include "play/route/PlayerBusBridge.h"
#include "scenes/FigureDress.h"
#include "scenes/ObjectModels.h"

namespace fb {

namespace {
constexpr float kSeatHeight = 0.8f;
constexpr float kRowPitch = 0.8f;
// A seated figure's model stands this far below the cabin floor, so its hips rest on a seat.
constexpr float kSeatedDrop = 0.4f;

std::vector<Ref<GameObject>> path(SceneKit& kit, GameObject& bus, const char* name,
                                  const char* point, const std::vector<glm::vec3>& points,
                                  const glm::vec3& door) {
  GameObject& holder = kit.object(name, &bus);
  std::vector<Ref<GameObject>> out;
  for (std::size_t i = 0; i < points.size(); ++i) {
    out.emplace_back(&kit.local(point + std::to_string(i + 1), holder, door + points[i]));
  }
  return out;
}
}  // namespace

void BusCabin::build(SceneKit& kit, PlayerBusBridge& bridge, const BusSpec& model,
                     const CabinSpec& cabin) {
  GameObject& bus = bridge.gameObject();
  GameObject& door = kit.local("BusDoor", bus, model.door);
  bridge.BusDoor = &door.addComponent<Animator>();
  // Looking back at the door from the pavement while passengers come and go.
  GameObject& camera =
      kit.local("VcCam_DoorOpen", bus, model.door + glm::vec3(4.0f, 2.5f, 0.0f), false);
  camera.transform().setLocalRotation(yawRotation(270.0f));
  CameraView& view = camera.addComponent<CameraView>();
  view.mode = CameraView::Mode::LookAt;
  view.target = &door;
  view.priority = 10;
  bridge.VcCam_DoorOpen = &camera;
  bridge.Passengers_Parent = &kit.local("Passengers_Parent", bus, {0.0f, kSeatHeight, 0.0f});
  buildPaths(kit, bridge, model, cabin);
  buildSeats(kit, bridge, model);
}

void BusCabin::buildPaths(SceneKit& kit, PlayerBusBridge& bridge, const BusSpec& model,
                          const CabinSpec& cabin) {
  GameObject& bus = bridge.gameObject();
  bridge.WayPoints = path(kit, bus, "WayPoints", "WayPoint", cabin.boardingPath, model.door);
  bridge.BusDropWayPoints =
      path(kit, bus, "BusDropWayPoints", "DropWayPoint", cabin.dropPath, model.door);
}

// Two seats a row, from just behind the door towards the back.
void BusCabin::buildSeats(SceneKit& kit, PlayerBusBridge& bridge, const BusSpec& model) {
  GameObject& bus = bridge.gameObject();
  for (int k = 0; k < model.seats; ++k) {
    float row = static_cast<float>(k / 2);
    glm::vec3 at(k % 2 == 0 ? -0.65f : 0.65f, kSeatHeight, model.door.z - 1.5f - kRowPitch * row);
    GameObject& seated = kit.local("SeatedPassenger" + std::to_string(k + 1), bus, at, false);
    FigureDress::dress(seated, static_cast<std::uint32_t>(k), ObjectModels::of("Person"), true);
    seated.getComponent<Look>()->offset = glm::vec3(0.0f, -kSeatedDrop, 0.0f);
    bridge.InBusPassengers.emplace_back(&seated);
  }
}

}  // namespace fb
