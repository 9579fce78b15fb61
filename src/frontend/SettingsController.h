#pragma once

#include "engine/Component.h"
#include "ui/Slider.h"

namespace fb {

/// The settings screen's two volume sliders, written to the progress store as they move.
class SettingsController : public Behaviour<SettingsController> {
 public:
  static ClassInfo describe();
  static SettingsController* instance();

  Ref<Slider> MasterSliderVol;
  Ref<Slider> MusicSliderVol;

  void MasterVol();
  void MusicVol();

  void onCreate() override;
  void onFirstFrame() override;

 private:
  void SfxVolumeChanged(float newVolume);
  void MusicVolumeChanged(float newVolume);
};

}  // namespace fb
