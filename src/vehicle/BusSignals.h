#pragma once

namespace fb {

/// Which way the indicators flash: none, one side, or both (the hazard lights).
enum class Indicator { Off, Left, Right, Hazard };

/// The driver's lamps and horn, besides driving: set by whoever drives, as `DriveInput` is, and
/// read by what the bus shows and sounds.
struct BusSignals {
  bool headlights = false;
  Indicator indicator = Indicator::Off;
  bool horn = false;

  bool operator==(const BusSignals& other) const = default;
};

}  // namespace fb
