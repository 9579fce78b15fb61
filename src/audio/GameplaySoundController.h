#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "audio/AudioLibrary.h"
#include "audio/GameAudioPool.h"
#include "audio/VolumeSubscriptions.h"
#include "engine/Component.h"
#include "sound/AudioSource.h"

namespace fb {

/// The sound controller of a driving scene: a pool per sound id, the music, and the volumes the
/// progress store holds and announces. Published as the instance when created.
class GameplaySoundController : public Behaviour<GameplaySoundController> {
 public:
  static ClassInfo describe();
  /// The published controller, or one found in the loaded scenes; nullptr when there is none.
  static GameplaySoundController* instance();

  /// Plays the music and takes the music volume.
  Ref<AudioSource> audioMusic;
  /// One of them is picked at random on the first frame.
  std::vector<std::shared_ptr<const AudioClip>> musicSounds;
  /// Sources outside the pools (the engine's hum) that follow the sfx volume.
  std::vector<Ref<AudioSource>> sfx_Audio;
  std::vector<GameAudioPool> pool;

  /// Plays the id's pool; an id without a pool writes an error line.
  void playFromPool(AudioLibrary audioType);
  /// Makes every pool's sources; run once, on the first frame.
  void CreatePool();
  void sfxVolumeChanged(float newVolume);
  /// The sfx volume last applied, which sounds that set their own levels scale by.
  float sfxLevel() const { return sfxVolume; }
  void musicVolumeChanged(float newVolume);
  // Hooks the level controller calls; the mixer keeps the sounds going through all three.
  void gamePaused() {}
  void gameResumed() {}
  void gameRestarted() {}

  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;
  void onDisable() override;

 private:
  float sfxVolume = 1.0f;
  float musicVolume = 1.0f;
  std::map<AudioLibrary, std::size_t> audioList;
  VolumeSubscriptions subscriptions_;
};

}  // namespace fb
