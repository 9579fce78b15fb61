#pragma once

#include <string>
#include <vector>

#include "vehicle/BusSignals.h"
#include "vehicle/DriveInput.h"

namespace fb {

/// What the driver did in one frame of a run: the controls held through it and the objects
/// clicked before it (each by its path of names from the scene's root, "Canvas/Panel/Button").
struct ReplayStep {
  DriveInput input;
  BusSignals signals;
  std::vector<std::string> clicks;
  /// The frame's length, in the run's fixed steps (`ReplayHeader::dt`): a window's frame may
  /// cover more than one when the drawing falls behind.
  int steps = 1;
};

}  // namespace fb
