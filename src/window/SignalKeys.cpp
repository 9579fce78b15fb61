/*
 * Turns key presses and releases into changes of one held `BusSignals`: the horn follows its key
 * both ways, while the lamps change on the press alone.
 */
#include "window/SignalKeys.h"

namespace fb {

namespace {
// With Left flashing, Left gives Off and Right gives Right at once.
Indicator flip(Indicator now, Indicator side) {
  return now == side ? Indicator::Off : side;
}
}  // namespace

bool SignalKeys::key(WindowAction action, bool down) {
  switch (action) {
    case WindowAction::Horn:
      signals_.horn = down;
      return true;
    case WindowAction::Headlights:
      if (down) signals_.headlights = !signals_.headlights;
      return true;
    case WindowAction::IndicatorLeft:
      if (down) signals_.indicator = flip(signals_.indicator, Indicator::Left);
      return true;
    case WindowAction::IndicatorRight:
      if (down) signals_.indicator = flip(signals_.indicator, Indicator::Right);
      return true;
    default:
      return false;
  }
}

}  // namespace fb
