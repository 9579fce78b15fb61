#pragma once

#include "engine/Component.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace fb {

/// The settings screen's two volume sliders, written to the progress store as they move.
class SettingsController : public Behaviour<SettingsController> {
 public:
  static ClassInfo describe();
  static SettingsController* instance();

  Ref<Slider> MasterSliderVol;
  Ref<Slider> MusicSliderVol;
  /// The graphics button's caption.
  Ref<Text> GraphicsText;

  void MasterVol();
  void MusicVol();
  /// The next graphics choice (Low, Medium, High, Auto, round), stored and put on the device.
  void ChangeGraphics();

  void onCreate() override;
  void onFirstFrame() override;

 private:
  void SfxVolumeChanged(float newVolume);
  void MusicVolumeChanged(float newVolume);
};

}  // namespace fb
