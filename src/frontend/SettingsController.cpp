/*
 * Ties two volume sliders and a graphics button to the progress store. On the first frame the
 * stored values go into the widgets; later the operations registered in describe() carry changes
 * the other way. A slider's value goes only to the store, while a graphics choice is stored,
 * applied and shown in the caption together.
 */
#include "frontend/SettingsController.h"

#include "engine/Published.h"
#include "progress/DataController.h"
#include "progress/GraphicsQuality.h"

namespace fb {

ClassInfo SettingsController::describe() {
  return ClassInfo("SettingsController")
      .op("MasterVol", &SettingsController::MasterVol)
      .op("MusicVol", &SettingsController::MusicVol)
      .op("ChangeGraphics", &SettingsController::ChangeGraphics);
}

SettingsController* SettingsController::instance() {
  return published<SettingsController>().lookUp();
}

void SettingsController::onCreate() {
  published<SettingsController>().publish(this);
}

void SettingsController::onFirstFrame() {
  DataController* store = DataController::instance();
  if (!store) return;
  MusicVolumeChanged(store->musicVolume());
  SfxVolumeChanged(store->sfxVolume());
  if (GraphicsText)
    GraphicsText->text = GraphicsQuality::caption(DataController::graphicsQuality());
}

void SettingsController::ChangeGraphics() {
  // Steps on from the stored choice, not from the caption, so it works without GraphicsText.
  const int choice = GraphicsQuality::next(DataController::graphicsQuality());
  DataController::setGraphicsQuality(choice);
  GraphicsQuality::apply(choice);
  if (GraphicsText) GraphicsText->text = GraphicsQuality::caption(choice);
}

void SettingsController::MasterVol() {
  DataController* store = DataController::instance();
  // Despite its name, this slider holds the effects volume, as SfxVolumeChanged does in the other
  // direction.
  if (MasterSliderVol && store) store->setSfxVolume(MasterSliderVol->value());
}

void SettingsController::MusicVol() {
  DataController* store = DataController::instance();
  if (MusicSliderVol && store) store->setMusicVolume(MusicSliderVol->value());
}

void SettingsController::SfxVolumeChanged(float newVolume) {
  if (MasterSliderVol) MasterSliderVol->setValue(newVolume);
}

void SettingsController::MusicVolumeChanged(float newVolume) {
  if (MusicSliderVol) MusicSliderVol->setValue(newVolume);
}

}  // namespace fb
