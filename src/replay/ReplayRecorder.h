#pragma once

#include <string>
#include <vector>

#include "replay/ReplayFile.h"
#include "replay/ReplayStep.h"
#include "replay/ReplayTape.h"

namespace fb {

/// Records a run as it is played, on the running game: the clicks that reach an object as they
/// come (`ClickHeard`), then before each frame the controls the driver holds, rounded to the
/// tape's steps so the run driven is the run a replay drives.
class ReplayRecorder {
 public:
  explicit ReplayRecorder(const ReplayHeader& header);
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  /// Just before a frame of `steps` fixed steps runs: what the driver did since the last.
  void beforeFrame(int steps = 1);
  ReplayFile file();

 private:
  ReplayHeader header_;
  ReplayTapeWriter tape_;
  ReplayStep step_;
};

}  // namespace fb
