#include "scenes/MenuDepot.h"

#include "look/CameraView.h"
#include "poses/Turntable.h"
#include "scenes/SceneKit.h"

namespace fb {

namespace {
// The depot's layout, in metres round the turntable at the origin (x right, z towards the road).
struct Prop {
  const char* name;
  const char* model;
  glm::vec3 at;
  float yaw;
};
constexpr Prop kProps[] = {
    {"DepotShelter", "bus_stop", {-7.0f, 0.0f, -4.0f}, 90.0f},
    {"DepotLamp1", "street_lamp", {-6.5f, 0.0f, 8.0f}, 0.0f},
    {"DepotLamp2", "street_lamp", {6.5f, 0.0f, -8.0f}, 180.0f},
    {"DepotTree1", "tree", {-11.0f, 0.0f, -5.0f}, 0.0f},
    {"DepotTree2", "tree", {12.0f, 0.0f, -10.0f}, 40.0f},
    {"DepotTree3", "tree", {-14.0f, 0.0f, 6.0f}, 75.0f},
    {"DepotTree4", "pine", {-9.0f, 0.0f, -14.0f}, 0.0f},
    {"DepotBench", "bench", {-7.5f, 0.0f, 3.5f}, 90.0f},
};
struct Slab {
  const char* name;
  glm::vec3 at;
  glm::vec3 size;
  const char* colour;
};
constexpr Slab kSlabs[] = {
    {"DepotGround", {0.0f, -0.25f, 0.0f}, {160.0f, 0.2f, 160.0f}, "#6f9a4e"},
    {"DepotApron", {0.0f, -0.12f, 0.0f}, {22.0f, 0.1f, 24.0f}, "#9a9a94"},
    {"DepotRoad", {0.0f, -0.1f, 17.0f}, {160.0f, 0.1f, 9.0f}, "#3b3d42"},
    {"DepotRoadLine", {0.0f, -0.04f, 17.0f}, {160.0f, 0.02f, 0.25f}, "#e8e2c8"},
};
// The menu's camera circles the depot once in three minutes, high enough to see the roof, looking
// below the bus so that it stands between the title and the play button.
constexpr glm::vec3 kOrbitEye{17.0f, 7.0f, 17.0f};
constexpr float kOrbitLookHeight = -1.5f;
constexpr float kOrbitDegreesPerSecond = 2.0f;
constexpr float kOrbitFieldOfView = 45.0f;
// The garage's camera: nearer the bus, which turns on the turntable.
constexpr glm::vec3 kGarageEye{9.0f, 4.5f, 11.0f};
constexpr float kGarageFieldOfView = 50.0f;
constexpr float kTurntableDegreesPerSecond = 24.0f;
}  // namespace

Turntable& MenuDepot::build(SceneKit& kit, GameObject& showroom, GameObject& garagePanel) {
  GameObject& depot = kit.object("Depot");
  for (const Slab& slab : kSlabs) {
    GameObject& o = kit.object(slab.name, &depot);
    o.transform().setLocalPosition(slab.at);
    SceneKit::look(o, Look::Shape::Box, SceneKit::color(slab.colour), slab.size);
  }
  for (const Prop& prop : kProps) {
    GameObject& o = kit.object(prop.name, &depot);
    o.transform().setLocalPosition(prop.at);
    o.transform().setLocalRotation(yawRotation(prop.yaw));
    SceneKit::model(o, prop.model);
    SceneKit::daylight(o);
  }
  Turntable& turntable = showroom.addComponent<Turntable>();
  turntable.degreesPerSecond = kTurntableDegreesPerSecond;
  turntable.turnWhileActive(garagePanel);

  GameObject& pivot = kit.object("MenuCameraPivot", &depot);
  pivot.addComponent<Turntable>().degreesPerSecond = kOrbitDegreesPerSecond;
  GameObject& orbit = kit.object("MenuCamera", &pivot);
  orbit.transform().setLocalPosition(kOrbitEye);
  CameraView& view = orbit.addComponent<CameraView>();
  view.mode = CameraView::Mode::LookAt;
  view.target = &showroom;
  view.lookHeight = kOrbitLookHeight;
  view.fieldOfView = kOrbitFieldOfView;

  GameObject& eye = kit.object("ShowroomCamera", &garagePanel);
  eye.transform().setLocalPosition(kGarageEye);
  CameraView& close = eye.addComponent<CameraView>();
  close.mode = CameraView::Mode::LookAt;
  close.priority = 1;
  close.target = &showroom;
  close.fieldOfView = kGarageFieldOfView;
  return turntable;
}

}  // namespace fb
