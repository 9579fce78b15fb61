/*
 * Runs the main menu's sounds: ids are turned into pools through audioList, and volume changes
 * from the progress store are passed on to the pools and to menuMusicSource. The subscriptions
 * live from onEnable to onDisable, while the first frame starts the music, builds the pools and
 * applies the stored volumes.
 */
#include "audio/MenuSoundController.h"

#include <string>

#include "audio/RandomMusic.h"
#include "engine/Published.h"
#include "progress/DataController.h"

namespace fb {

ClassInfo MenuSoundController::describe() {
  return ClassInfo("MenuSoundController");
}

MenuSoundController* MenuSoundController::instance() {
  return published<MenuSoundController>().lookUp();
}

void MenuSoundController::onCreate() {
  published<MenuSoundController>().publish(this);
}

void MenuSoundController::onEnable() {
  // These callbacks hold a bare this, so they must not outlive the controller; onDisable ends
  // them.
  subscriptions_.subscribe([this](float v) { SfxVolumeChanged(v); },
                           [this](float v) { MusicVolumeChanged(v); });
}

void MenuSoundController::onDisable() {
  subscriptions_.unsubscribe();
}

// The menu starts its music before its pools, and applies the music volume first.
void MenuSoundController::onFirstFrame() {
  RandomMusic::start(audioMusic, musicSounds, "MenuSoundController");
  CreatePool();
  if (DataController* store = DataController::instance()) {
    MusicVolumeChanged(store->musicVolume());
    // Needs CreatePool to have run: with audioList still empty, the loop in SfxVolumeChanged would
    // touch no pool.
    SfxVolumeChanged(store->sfxVolume());
  } else {
    Engine::current().log().error(
        "MenuSoundController: no progress store: the volumes stay as they are");
  }
}

void MenuSoundController::CreatePool() {
  audioList = AudioPool::createAll(pool);
}

void MenuSoundController::playFromPool(AudioLibrary audioType) {
  auto it = audioList.find(audioType);
  // An unknown id and an index past the end of pool both end here, before pool is indexed.
  if (it == audioList.end() || it->second >= pool.size()) {
    Engine::current().log().error(std::string("MenuSoundController has no sound pool for ") +
                                  toString(audioType) + ": nothing plays");
    return;
  }
  pool[it->second].play();
}

void MenuSoundController::SfxVolumeChanged(float newVolume) {
  for (const auto& entry : audioList) {
    if (entry.second < pool.size()) pool[entry.second].setVolume(newVolume);
  }
}

void MenuSoundController::MusicVolumeChanged(float newVolume) {
  if (AudioSource* music = menuMusicSource.get()) music->setVolume(newVolume);
}

}  // namespace fb
