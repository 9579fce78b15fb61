/*
 * Reads the scene for the autopilot without changing it. open() must run first: it resolves the
 * name tables into stored references, and panel, button, HUD and driving-control queries then read
 * through those. The bus, the traffic and the ad state are instead fetched from their global
 * owners at each call. What is absent comes back as a plain answer (false, 0, nullopt, an empty
 * span), so callers need no null checks, except on button().
 */
#include "autopilot/AutopilotEyes.h"

#include <charconv>
#include <string>

#include "ads/AdManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "physics/RigidBody.h"
#include "script/PlayerClick.h"
#include "traffic/TrafficSimulation.h"
#include "traffic/TrafficSystem.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"
#include "vehicle/VehicleController.h"

namespace fb {

namespace {
// In the order of Panel and Control.
constexpr const char* kPanelNames[] = {
    "LevelStartPanel", "GettingReadyPanel",      "TollPanel",          "ServicePanel",
    "RepairPanel",     "CheckpointRestartPanel", "LevelCompletePanel", "LevelFailedPanel"};
constexpr const char* kControlNames[] = {
    "LetsGoButton",         "StartButtton",        "DoorButton",           "TollPayCashButton",
    "TollVideoAdButton",    "TollCrossButton",     "ServicePayCashButton", "ServiceVideoAdButton",
    "ServiceCrossButton",   "RepairPayCashButton", "RepairVideoAdButton",  "RepairCrossButton",
    "RestartPayCashButton", "RestartVideoAdButton"};

glm::vec2 flat(const glm::vec3& v) {
  return {v.x, v.z};
}
}  // namespace

void AutopilotEyes::open(World& world) {
  // The enum value is the index into these tables, so a new entry needs its name at the same
  // position and its count raised in the header. This check catches a wrong length, not a wrong
  // order.
  static_assert(std::size(kPanelNames) == kPanels && std::size(kControlNames) == kControls);
  for (std::size_t i = 0; i < kPanels; ++i) panels_[i] = world.find(kPanelNames[i]);
  for (std::size_t i = 0; i < kControls; ++i) controls_[i] = world.find(kControlNames[i]);
  GameObject* controls = world.find("ControlButtons");
  drivingControls_ = controls ? controls->getComponent<CanvasGroup>() : nullptr;
  GameObject* cash = world.find("GameCash");
  cash_ = cash ? cash->getComponent<Text>() : nullptr;
}

bool AutopilotEyes::shows(Panel panel) const {
  const GameObject* o = panels_[static_cast<std::size_t>(panel)].get();
  return o && o->activeInHierarchy();
}

bool AutopilotEyes::offers(Control control) const {
  const GameObject* o = button(control);
  // Being active is not enough: the click test also has to pass for this button's object.
  return o && o->activeInHierarchy() && PlayerClick::reaches(*o);
}

GameObject* AutopilotEyes::button(Control control) const {
  return controls_[static_cast<std::size_t>(control)].get();
}

bool AutopilotEyes::drivingControlsShown() const {
  const CanvasGroup* group = drivingControls_.get();
  // A scene without the group counts as showing its controls, so the answer does not stay false
  // there.
  return !group || (group->alpha > 0.0f && group->interactable);
}

bool AutopilotEyes::adOnScreen() const {
  const AdManager* ads = AdManager::Instance();
  return ads && ads->showingFullScreen();
}

int AutopilotEyes::coins() const {
  const Text* cash = cash_.get();
  if (!cash) return 0;
  int n = 0;
  const char* begin = cash->text.data();
  // Parsing stops at the first character that is not part of the number. Text that does not begin
  // with one, or a value too large for an int, leaves n at 0.
  std::from_chars(begin, begin + cash->text.size(), n);
  return n;
}

std::optional<BusPose> AutopilotEyes::bus() const {
  const VehicleController* vehicle = VehicleController::current();
  if (!vehicle || !vehicle->gameObject().activeInHierarchy()) return std::nullopt;
  const Transform& at = vehicle->gameObject().transform();
  BusPose pose;
  pose.position = flat(at.position());
  glm::vec2 forward = flat(at.forward());
  // Seen from above, a bus pointing almost straight up or down has no usable heading. Normalising
  // it would divide by nearly zero, so the pose keeps its default forward of (0, 1).
  if (glm::length(forward) > 1e-4f) pose.forward = glm::normalize(forward);
  if (const RigidBody* body = vehicle->rigidBody()) {
    // Only motion along the heading counts, so sideways sliding is left out: velocity (3, 4) with
    // forward (0, 1) gives 4 m/s.
    pose.speed = glm::dot(flat(body->velocity), pose.forward);
  }
  return pose;
}

std::optional<BusShape> AutopilotEyes::busShape() const {
  const VehicleController* vehicle = VehicleController::current();
  if (!vehicle) return std::nullopt;
  return BusShape::of(*vehicle);
}

std::span<const TrafficCar> AutopilotEyes::traffic() const {
  const TrafficSimulation* traffic = TrafficSystem::simulation();
  if (!traffic) return {};
  return traffic->cars();
}

}  // namespace fb
