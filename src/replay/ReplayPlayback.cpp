/*
 * Feeds a recorded run into the game one frame at a time: clicks go to the objects found by their
 * paths, then controls and signals are set.
 */
#include "replay/ReplayPlayback.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "replay/ClickPath.h"
#include "ui/Button.h"
#include "vehicle/VehicleInput.h"

namespace fb {

bool ReplayPlayback::beforeFrame(Engine& engine) {
  if (!reader_.next(step_)) return false;
  for (const std::string& path : step_.clicks) {
    GameObject* object = ClickPath::find(engine.world(), path);
    // A click that cannot be delivered is logged, and the frame goes on.
    if (!object || !clickObject(*object))
      engine.log().error("the replay clicks " + path + ", which is not there to click");
  }
  VehicleInput::set(step_.input);
  VehicleInput::setSignals(step_.signals);
  return true;
}

}  // namespace fb
