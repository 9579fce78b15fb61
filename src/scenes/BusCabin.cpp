#include "scenes/BusCabin.h"

#include <glm/gtc/quaternion.hpp>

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
// The driver's view looks a little down, over the dashboard onto the road, and takes in more
// than the chase view: the whole windscreen, pillars and all.
constexpr float kDriverLookDown = 4.0f;
constexpr float kDriverFieldOfView = 72.0f;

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
  buildCameras(kit, bridge, model, cabin);
  bridge.Passengers_Parent = &kit.local("Passengers_Parent", bus, {0.0f, kSeatHeight, 0.0f});
  buildPaths(kit, bridge, model, cabin);
  buildSeats(kit, bridge, model);
}

// The door camera stands on the pavement ahead of the door, looking back at it along the bus's
// side, so the door and the kerb the passengers come from fill the picture rather than the
// side's panels.
void BusCabin::buildCameras(SceneKit& kit, PlayerBusBridge& bridge, const BusSpec& model,
                            const CabinSpec& cabin) {
  GameObject& bus = bridge.gameObject();
  GameObject& camera = kit.local("VcCam_DoorOpen", bus, model.door + cabin.doorCamera, false);
  CameraView& view = camera.addComponent<CameraView>();
  view.mode = CameraView::Mode::LookAt;
  view.target = &bridge.BusDoor->gameObject();
  view.lookHeight = cabin.doorCameraLook;
  view.priority = 10;
  view.keepClear = true;
  bridge.VcCam_DoorOpen = &camera;
  GameObject& seat = kit.local("DriverSeatCam", bus, model.door + cabin.driverEye);
  seat.transform().setLocalRotation(
      glm::angleAxis(glm::radians(kDriverLookDown), glm::vec3(1.0f, 0.0f, 0.0f)));
  CameraView& driver = seat.addComponent<CameraView>();
  driver.mode = CameraView::Mode::Seat;
  driver.fieldOfView = kDriverFieldOfView;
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
