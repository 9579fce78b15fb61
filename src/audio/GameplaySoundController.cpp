/*
 * Plays a driving scene's pooled sounds by id and keeps their loudness, and that of the music, in
 * step with the progress store. CreatePool fills audioList, the map from sound id to index in pool
 * that playFromPool and sfxVolumeChanged both go through. Volumes arrive in two ways: read from
 * the store on the first frame, and through the subscriptions held between onEnable and onDisable.
 */
#include "audio/GameplaySoundController.h"

#include <string>

#include "audio/RandomMusic.h"
#include "engine/Published.h"
#include "progress/DataController.h"

namespace fb {

ClassInfo GameplaySoundController::describe() {
  return ClassInfo("GameplaySoundController")
      .op("gamePaused", &GameplaySoundController::gamePaused)
      .op("gameResumed", &GameplaySoundController::gameResumed)
      .op("gameRestarted", &GameplaySoundController::gameRestarted);
}

GameplaySoundController* GameplaySoundController::instance() {
  return published<GameplaySoundController>().lookUp();
}

void GameplaySoundController::onCreate() {
  published<GameplaySoundController>().publish(this);
}

void GameplaySoundController::onEnable() {
  // Both callbacks capture this, so onDisable has to drop them before the controller goes away.
  subscriptions_.subscribe([this](float v) { sfxVolumeChanged(v); },
                           [this](float v) { musicVolumeChanged(v); });
}

void GameplaySoundController::onDisable() {
  subscriptions_.unsubscribe();
}

void GameplaySoundController::onFirstFrame() {
  // Pools come first: sfxVolumeChanged reaches them through audioList, which is empty until this
  // call.
  CreatePool();
  if (DataController* store = DataController::instance()) {
    sfxVolumeChanged(store->sfxVolume());
    musicVolumeChanged(store->musicVolume());
  } else {
    Engine::current().log().error(
        "GameplaySoundController: no progress store: the volumes stay as they are");
  }
  RandomMusic::start(audioMusic, musicSounds, "GameplaySoundController");
}

void GameplaySoundController::CreatePool() {
  audioList = AudioPool::createAll(pool);
}

void GameplaySoundController::playFromPool(AudioLibrary audioType) {
  auto it = audioList.find(audioType);
  // The map holds indices, so each is checked against the pool's present size: index 3 with three
  // pools is logged, not played.
  if (it == audioList.end() || it->second >= pool.size()) {
    Engine::current().log().error(std::string("GameplaySoundController has no sound pool for ") +
                                  toString(audioType) + ": nothing plays");
    return;
  }
  pool[it->second].play();
}

void GameplaySoundController::sfxVolumeChanged(float newVolume) {
  sfxVolume = newVolume;
  for (const auto& entry : audioList) {
    if (entry.second < pool.size()) pool[entry.second].setVolume(newVolume);
  }
  for (const Ref<AudioSource>& source : sfx_Audio) {
    if (AudioSource* s = source.get()) s->setVolume(newVolume);
  }
}

void GameplaySoundController::musicVolumeChanged(float newVolume) {
  musicVolume = newVolume;
  if (AudioSource* music = audioMusic.get()) music->setVolume(newVolume);
}

}  // namespace fb
