#include "audio/StopHiss.h"

namespace fb {

bool StopHiss::update(float speed, bool braking, bool frozen) {
  if (speed > kMovingSpeed && !frozen) {
    // Only braking on the way to this stop counts, not what was held at the last one.
    braked_ = (armed_ && braked_) || braking;
    armed_ = true;
    return false;
  }
  braked_ = braked_ || braking;
  // Rolling to a halt without the brake is not a stop: the hiss waits for one.
  if (!armed_ || !(frozen || (speed < kStoppedSpeed && braked_))) return false;
  armed_ = false;
  braked_ = false;
  return true;
}

}  // namespace fb
