#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "audio/AudioLibrary.h"
#include "audio/MenuAudioPool.h"
#include "audio/VolumeSubscriptions.h"
#include "engine/Component.h"
#include "sound/AudioSource.h"

namespace fb {

/// The main menu's sound controller: a pool per menu sound id, the music, and the volumes the
/// progress store holds and announces. Published as the instance when created.
class MenuSoundController : public Behaviour<MenuSoundController> {
 public:
  static ClassInfo describe();
  /// The published controller, or one found in the loaded scenes; nullptr when there is none.
  static MenuSoundController* instance();

  /// Plays the music.
  Ref<AudioSource> audioMusic;
  /// Takes the music volume; without one the music slider changes nothing.
  Ref<AudioSource> menuMusicSource;
  /// One of them is picked at random on the first frame.
  std::vector<std::shared_ptr<const AudioClip>> musicSounds;
  std::vector<MenuAudioPool> pool;

  /// Plays the id's pool; an id without a pool writes an error line.
  void playFromPool(AudioLibrary audioType);
  /// Makes every pool's sources; run once, on the first frame.
  void CreatePool();

  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override;
  void onDisable() override;

 private:
  void SfxVolumeChanged(float newVolume);
  void MusicVolumeChanged(float newVolume);

  std::map<AudioLibrary, std::size_t> audioList;
  VolumeSubscriptions subscriptions_;
};

}  // namespace fb
