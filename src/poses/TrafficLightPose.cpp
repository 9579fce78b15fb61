/*
 * Picks one signal for the lane each frame and lights the matching lamp, darkening the other two.
 */
#include "poses/TrafficLightPose.h"

#include "poses/ModelPoseOf.h"
#include "traffic/TrafficSimulation.h"
#include "traffic/TrafficSystem.h"

namespace fb {

Signal TrafficLightPose::signal() const {
  if (!roads || lane < 0 || static_cast<std::size_t>(lane) >= roads->lanes().size()) {
    return Signal::Red;
  }
  const TrafficSimulation* traffic = TrafficSystem::simulation();
  // The running simulation counts only if it uses this same graph object, as a lane index has
  // meaning only within its graph; otherwise a default-timed cycle is read at time zero.
  if (traffic && traffic->lanes() == roads.get()) return traffic->signal(lane);
  const TrafficSettings timing;
  return LightCycle(timing.greenLightTime, timing.yellowLightTime).signal(*roads, lane, 0.0);
}

void TrafficLightPose::onFrame() {
  const Signal shown = signal();
  ModelPose& pose = modelPoseOf(gameObject());
  pose.light("lamp_red", shown == Signal::Red);
  pose.light("lamp_yellow", shown == Signal::Yellow);
  pose.light("lamp_green", shown == Signal::Green);
}

}  // namespace fb
