#include "scenes/SoundRig.h"

#include <array>
#include <span>
#include <vector>

#include "audio/GameplaySoundController.h"
#include "audio/MenuSoundController.h"
#include "content/GameContent.h"
#include "engine/Engine.h"
#include "scenes/SceneKit.h"
#include "sound/SoundBank.h"

namespace fb {

namespace {
struct PoolSpec {
  AudioLibrary type;
  float minInterval;  // seconds: short for UI and coins, long for jingles and speech
  std::array<const char*, 3> clips;
};

constexpr PoolSpec kGameplayPools[] = {
    {AudioLibrary::ButtonClick, 0.05f, {"click"}},
    {AudioLibrary::CrashSound, 0.5f, {"crash_1", "crash_2", "crash_3"}},
    {AudioLibrary::PickUpDialogue, 1.0f, {"pickup_voice_1", "pickup_voice_2"}},
    {AudioLibrary::BusHorn, 0.3f, {"horn"}},
    {AudioLibrary::BusDoor, 0.5f, {"door_hiss"}},
    {AudioLibrary::UnboardingPassenger, 0.2f, {"unboarding_voice_1", "unboarding_voice_2"}},
    {AudioLibrary::StartBoarding, 0.5f, {"countdown_beep"}},
    {AudioLibrary::PressureBreak, 1.0f, {"brake_hiss"}},
    {AudioLibrary::CoinCollectSound, 0.05f, {"coin_1", "coin_2"}},
    {AudioLibrary::CheckPointSave, 1.0f, {"checkpoint_chime"}},
    {AudioLibrary::BoardingDialogue,
     0.2f,
     {"boarding_voice_1", "boarding_voice_2", "boarding_voice_3"}},
    {AudioLibrary::LevelComplete, 2.0f, {"level_complete"}},
    {AudioLibrary::LevelFailed, 2.0f, {"level_failed"}},
    {AudioLibrary::LastEndPoint, 1.0f, {"last_stop_bell"}},
};

constexpr PoolSpec kMenuPools[] = {
    {AudioLibrary::ButtonClick, 0.05f, {"click"}},
    {AudioLibrary::CoinCollectSound, 0.05f, {"coin_1", "coin_2"}},
    {AudioLibrary::BusHorn, 0.3f, {"horn"}},
};

SoundBank bank() {
  return SoundBank(GameContent::defaultDir() / "sounds", Engine::current().log());
}

template <class Pool>
std::vector<Pool> pools(std::span<const PoolSpec> wanted, SoundBank& sounds) {
  std::vector<Pool> out(wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    out[i].type = wanted[i].type;
    out[i].name = toString(wanted[i].type);
    out[i].minInterval = wanted[i].minInterval;
    for (const char* clip : wanted[i].clips) {
      if (clip) out[i].clips.push_back(sounds.clip(clip));
    }
  }
  return out;
}

AudioSource& loopingSource(SceneKit& kit, const char* name, GameObject& parent) {
  AudioSource& source = kit.object(name, &parent).addComponent<AudioSource>();
  source.loop = true;
  return source;
}
}  // namespace

void SoundRig::buildGameplay(SceneKit& kit) {
  SoundBank sounds = bank();
  GameObject& holder = kit.object("GameplaySoundController");
  auto& controller = holder.addComponent<GameplaySoundController>();
  controller.pool = pools<GameAudioPool>(kGameplayPools, sounds);
  controller.musicSounds = {sounds.clip("music_drive_a"), sounds.clip("music_drive_b")};
  controller.audioMusic = &loopingSource(kit, "Music", holder);
  AudioSource& hum = loopingSource(kit, "EngineHum", holder);
  hum.clip = sounds.clip("engine_hum");
  hum.playOnAwake = true;
  controller.sfx_Audio = {&hum};
}

void SoundRig::buildMenu(SceneKit& kit) {
  SoundBank sounds = bank();
  GameObject& holder = kit.object("MenuSoundController");
  auto& controller = holder.addComponent<MenuSoundController>();
  controller.pool = pools<MenuAudioPool>(kMenuPools, sounds);
  controller.musicSounds = {sounds.clip("music_menu")};
  AudioSource& music = loopingSource(kit, "Music", holder);
  controller.audioMusic = &music;
  controller.menuMusicSource = &music;
}

}  // namespace fb
