#pragma once

#include "vehicle/BusSignals.h"
#include "window/KeyBindings.h"

namespace fb {

/// The driver's lamp and horn keys: the headlights key switches them on and off, an indicator
/// key sets that side flashing and, pressed again, stops it (the other side's key moves it
/// across), the horn sounds while its key is held.
class SignalKeys {
 public:
  /// A key or pad button went down or up: true when it was one of these.
  bool key(WindowAction action, bool down);
  /// Lets go of the horn (the window lost the keyboard); the lamps stay as they are.
  void release() { signals_.horn = false; }

  const BusSignals& signals() const { return signals_; }

 private:
  BusSignals signals_;
};

}  // namespace fb
