#pragma once

#include <string>

#include "replay/ReplayFile.h"
#include "replay/ReplayStep.h"
#include "replay/ReplayTape.h"

namespace fb {

class Engine;

/// Plays a recorded run's inputs into the running game, frame by frame: the clicks as the
/// recording heard them, then the controls held through the frame.
class ReplayPlayback {
 public:
  /// The file must outlive the playback.
  explicit ReplayPlayback(const ReplayFile& file) : reader_(file.tape) {}

  /// Just before a frame runs; false when the tape has no more frames.
  bool beforeFrame(Engine& engine);
  /// The length of the frame `beforeFrame` readied, in fixed steps.
  int steps() const { return step_.steps; }

 private:
  ReplayTapeReader reader_;
  ReplayStep step_;
};

}  // namespace fb
