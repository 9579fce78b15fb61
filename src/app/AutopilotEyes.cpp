/*
 * Reads from the running world what a player could see and press, so that play is judged from the
 * screen. `open` looks panels, buttons, the coin text and passengers up by name and keeps
 * references, so it has to run once a level's scene is loaded and again for the next one. The
 * other methods only query those references or the current vehicle, ad manager and traffic.
 * Something that is not there reads as not shown, zero or no value, except the driving controls,
 * which then count as shown.
 */
#include "app/AutopilotEyes.h"

#include <charconv>
#include <string>

#include "ads/AdManager.h"
#include "app/PlayerClick.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/RigidBody.h"
#include "platform/Text.h"
#include "platform/TrafficSimulation.h"
#include "platform/TrafficSystem.h"
#include "platform/VehicleController.h"
#include "platform/World.h"
#include "scenes/LevelCatalog.h"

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

// Drops the height, so headings and speeds are measured on the ground plane; the result's `y` is
// the world's `z`.
glm::vec2 flat(const glm::vec3& v) {
  return {v.x, v.z};
}
}  // namespace

void AutopilotEyes::open(World& world, const LevelSpec* level) {
  // `Panel` and `Control` values index these arrays, so a name without its enumerator stops the
  // build. Two names swapped would still compile and read the wrong object.
  static_assert(std::size(kPanelNames) == kPanels && std::size(kControlNames) == kControls);
  for (std::size_t i = 0; i < kPanels; ++i) panels_[i] = world.find(kPanelNames[i]);
  for (std::size_t i = 0; i < kControls; ++i) controls_[i] = world.find(kControlNames[i]);
  GameObject* controls = world.find("ControlButtons");
  drivingControls_ = controls ? controls->getComponent<CanvasGroup>() : nullptr;
  GameObject* cash = world.find("GameCash");
  cash_ = cash ? cash->getComponent<Text>() : nullptr;
  passengers_.clear();
  // Without a level the list stays empty and `waiting` answers false for every stop.
  if (!level) return;
  // The level being played was built first: its passengers are the ones the names find.
  for (std::size_t k = 0; k < level->stops.size(); ++k) {
    std::vector<Ref<GameObject>>& stop = passengers_.emplace_back();
    for (std::size_t n = 0; n < level->stops[k].passengers.size(); ++n) {
      // Names count from 1, indices from 0: stop 0, passenger 2 is "Passenger1_3".
      stop.emplace_back(
          world.find("Passenger" + std::to_string(k + 1) + "_" + std::to_string(n + 1)));
    }
  }
}

bool AutopilotEyes::waiting(std::size_t stop) const {
  if (stop >= passengers_.size()) return false;
  for (const Ref<GameObject>& passenger : passengers_[stop]) {
    if (const GameObject* p = passenger.get(); p && p->activeInHierarchy()) return true;
  }
  return false;
}

bool AutopilotEyes::shows(Panel panel) const {
  const GameObject* o = panels_[static_cast<std::size_t>(panel)].get();
  return o && o->activeInHierarchy();
}

// Being active is not enough, as it is for `shows`: a click must also reach the button.
bool AutopilotEyes::offers(Control control) const {
  const GameObject* o = button(control);
  return o && o->activeInHierarchy() && PlayerClick::reaches(*o);
}

GameObject* AutopilotEyes::button(Control control) const {
  return controls_[static_cast<std::size_t>(control)].get();
}

bool AutopilotEyes::drivingControlsShown() const {
  const CanvasGroup* group = drivingControls_.get();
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
  // Reads the leading digits only: "250 coins" gives 250. Text that starts with no number, or one
  // too large for an int, leaves `n` at 0.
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
  // A bus pointing almost straight up or down has no usable heading, and normalizing a vector near
  // zero would blow up, so the pose keeps its default.
  if (glm::length(forward) > 1e-4f) pose.forward = glm::normalize(forward);
  if (const RigidBody* body = vehicle->rigidBody()) {
    // Signed speed along the heading, sideways slip left out: heading (0, 1) with velocity (3, -4)
    // gives -4, reversing.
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
