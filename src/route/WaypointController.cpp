/*
 * Holds the passenger count in the current engine's statics rather than in the component, so
 * instances share one number; the lifecycle hooks do nothing.
 */
#include "route/WaypointController.h"

#include "platform/Engine.h"

namespace fb {

namespace {
struct Aboard {
  int passengerCount = 0;
};
}  // namespace

ClassInfo WaypointController::describe() { return ClassInfo("WaypointController"); }
int& WaypointController::passengerCount() {
  return Engine::current().statics().get<Aboard>().passengerCount;
}
void WaypointController::onCreate() {}
void WaypointController::onFirstFrame() {}
void WaypointController::onFrame() {}

}  // namespace fb
