/*
 * Picks the gear once per step from wheel speed and demand. `update` settles reverse and neutral
 * first and leaves the forward gears to `shift`, which runs only when no shift is in progress.
 * `startShift` takes the new gear at once and starts the timer, so `ratio` already answers for
 * that gear while `shifting` is true.
 */
#include "vehicle/Gearbox.h"

#include <algorithm>
#include <cmath>

namespace fb {

void Gearbox::update(float wheelRpm, float demand, bool stopped, const VehicleTuning& tuning,
                     float dt) {
  shiftLeft_ = std::max(0.0f, shiftLeft_ - dt);
  // Reverse holds while the bus still rolls back, whatever the demand.
  if (demand < 0.0f || (gear_ == -1 && wheelRpm < 0.0f && !stopped)) {
    gear_ = -1;
    shiftLeft_ = 0.0f;
    return;
  }
  if (stopped && demand == 0.0f) {
    gear_ = 0;
    shiftLeft_ = 0.0f;
    return;
  }
  if (gear_ < 1) gear_ = 1;  // engaged, not shifted: nothing to cut
  if (!shifting()) shift(std::max(wheelRpm, 0.0f), demand, tuning);
}

float Gearbox::ratio(const VehicleTuning& tuning) const {
  if (gear_ == 0 || tuning.gearRatios.empty()) return 0.0f;
  const std::size_t index = gear_ < 0 ? 0 : static_cast<std::size_t>(gear_ - 1);
  return tuning.gearRatios[std::min(index, tuning.gearRatios.size() - 1)] * tuning.finalDrive;
}

void Gearbox::shift(float wheelRpm, float demand, const VehicleTuning& tuning) {
  const int top = static_cast<int>(tuning.gearRatios.size());
  const float rpm = wheelRpm * ratio(tuning);
  // Past the governed speed it shifts up even coasting, as a gearbox guards its engine.
  if (gear_ < top && rpm > tuning.shiftUpRpm && (demand > 0.0f || rpm > tuning.maxRpm)) {
    startShift(gear_ + 1, tuning);
    return;
  }
  if (gear_ > 1 && rpm < tuning.shiftDownRpm) {
    const float lower =
        wheelRpm * tuning.gearRatios[static_cast<std::size_t>(gear_ - 2)] * tuning.finalDrive;
    // With ratios 2 and 1 and a shift-up speed of 2000, 900 rpm would become 1800, so it shifts
    // down; 1000 would become 2000, so it stays.
    if (lower < tuning.shiftUpRpm) startShift(gear_ - 1, tuning);
  }
}

void Gearbox::startShift(int gear, const VehicleTuning& tuning) {
  gear_ = gear;
  shiftLeft_ = tuning.shiftTime;
  ++shifts_;
}

}  // namespace fb
