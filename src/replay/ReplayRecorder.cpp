/*
 * Collects clicks as they are heard, then closes each frame's step with the held controls and
 * signals and writes it to the tape.
 */
#include "replay/ReplayRecorder.h"

#include "replay/ClickPath.h"
#include "ui/ClickHeard.h"
#include "vehicle/VehicleInput.h"

namespace fb {

ReplayRecorder::ReplayRecorder(const ReplayHeader& header) : header_(header) {
  ClickHeard::listen([this](const GameObject& object) {
    if (step_.clicks.size() < ReplayTape::kMostClicks)
      step_.clicks.push_back(ClickPath::of(object));
  });
}

ReplayRecorder::~ReplayRecorder() {
  // The listener holds `this`, so it must be taken off before the recorder is gone.
  ClickHeard::listen({});
}

void ReplayRecorder::beforeFrame(int steps) {
  step_.steps = steps;
  step_.input = ReplayTape::rounded(VehicleInput::current());
  VehicleInput::set(step_.input);
  step_.signals = VehicleInput::signals();
  tape_.add(step_);
  // Clicks heard from here on belong to the next frame.
  step_.clicks.clear();
}

ReplayFile ReplayRecorder::file() {
  ReplayFile file;
  file.header = header_;
  file.frames = tape_.frames();
  file.tape = tape_.finish();
  return file;
}

}  // namespace fb
