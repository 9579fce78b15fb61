#pragma once

#include "vehicle/BusSignals.h"
#include "vehicle/DriveInput.h"

namespace fb {

/// The player's controls for the bus, once per running game: whoever drives (the window's keys,
/// pad or on-screen controls, an autopilot, a script) sets them, and the vehicle reads them on
/// every physics step. They hold until set again.
class VehicleInput {
 public:
  static DriveInput current();
  /// Keeps `input` clamped to its ranges.
  static void set(const DriveInput& input);
  /// The lamps and horn the driver has on.
  static BusSignals signals();
  static void setSignals(const BusSignals& signals);
};

}  // namespace fb
