#pragma once

#include "audio/AudioLibrary.h"
#include "engine/Component.h"

namespace fb {

/// Plays a sound when its UI element is clicked, through the driving scene's controller or the
/// main menu's.
class ButtonSound : public Behaviour<ButtonSound> {
 public:
  static ClassInfo describe() { return ClassInfo("ButtonSound"); }

  AudioLibrary Type = AudioLibrary::ButtonClick;
  /// Whether the element belongs to a driving scene (else to the main menu).
  bool Gameplay = false;

  /// Without the controller it needs, writes an error line and plays nothing.
  void onPointerClick() override;
};

}  // namespace fb
