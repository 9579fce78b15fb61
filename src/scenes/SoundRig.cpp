/*
 * Builds the sound objects of the driving scene and of the menu. Each gets a root object with its
 * controller, which is filled with pools of clips made from a table, its songs and a music source.
 * The driving scene adds the engine hum and a "DrivingSounds" child whose sources serve the bus,
 * the surroundings and the nearest traffic. Clips are fetched by name from a SoundBank that lasts
 * only for the build, and the sources are then handed to the components that use them by pointer.
 */
#include "scenes/SoundRig.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "audio/DrivingSounds.h"
#include "audio/GameplaySoundController.h"
#include "audio/MenuSoundController.h"
#include "content/GameContent.h"
#include "engine/Engine.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundRigFeed.h"
#include "sound/SoundBank.h"

namespace fb {

namespace {
struct PoolSpec {
  AudioLibrary type;
  float minInterval;  // seconds: short for UI and coins, long for jingles and speech
  // A shorter list leaves the remaining places null: {"click"} is followed by two nulls, which
  // `pools` skips. More than three clips need a larger array.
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

// The menu's controller gets pools for these types alone, so a sound added to the menu needs a row
// here as well.
constexpr PoolSpec kMenuPools[] = {
    {AudioLibrary::ButtonClick, 0.05f, {"click"}},
    {AudioLibrary::CoinCollectSound, 0.05f, {"coin_1", "coin_2"}},
    {AudioLibrary::BusHorn, 0.3f, {"horn"}},
};

// How many traffic cars are heard at once: the nearest ones.
constexpr int kHeardCars = 4;

// City and Parking share the last return. There is no default label, so a compiler that checks
// enum switches can point out a style added later.
const char* ambientClip(WorldStyle style) {
  switch (style) {
    case WorldStyle::Snow:
      return "ambient_wind";
    case WorldStyle::OffRoad:
      return "ambient_birds";
    case WorldStyle::City:
    case WorldStyle::Parking:
      break;
  }
  return "ambient_city";
}

// Takes the log of the current Engine, so an Engine must exist before either build is called.
SoundBank bank() {
  return SoundBank(GameContent::defaultDir() / "sounds", Engine::current().log());
}

// Makes one pool for each row, in the table's order. `Pool` is the controller's own pool type and
// must have `type`, `name`, `minInterval` and `clips`. The "coin_1", "coin_2" row, for example,
// gives a pool of two clips.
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

// Leaves the clip unset: the engine hum is given its own by the caller, while the music sources
// get none here, as the songs go into the controller's `musicSounds`.
AudioSource& loopingSource(SceneKit& kit, const char* name, GameObject& parent) {
  AudioSource& source = kit.object(name, &parent).addComponent<AudioSource>();
  source.loop = true;
  return source;
}

AudioSource& source(SceneKit& kit, const char* name, GameObject& parent,
                    std::shared_ptr<const AudioClip> clip, bool loop) {
  AudioSource& out = kit.object(name, &parent).addComponent<AudioSource>();
  out.clip = std::move(clip);
  out.loop = loop;
  return out;
}

// `engine` is the hum that `buildGameplay` made under the holder, passed in so that the controller
// and DrivingSounds work on one source and not on two.
void drivingSounds(SceneKit& kit, GameObject& holder, AudioSource& engine, SoundBank& sounds,
                   WorldStyle style) {
  GameObject& root = kit.object("DrivingSounds", &holder);
  auto& driving = root.addComponent<DrivingSounds>();
  driving.engine = &engine;
  // The last argument tells sounds that go on, such as the squeal, the horn and the ambience, from
  // those of a moment, such as a gear change or a thump, which do not loop.
  driving.tyres = &source(kit, "Tyres", root, sounds.clip("tyre_squeal"), true);
  driving.ambient = &source(kit, "Ambient", root, sounds.clip(ambientClip(style)), true);
  driving.indicator = &source(kit, "Indicator", root, sounds.clip("indicator_tick"), true);
  driving.horn = &source(kit, "Horn", root, sounds.clip("horn_loop"), true);
  driving.shift = &source(kit, "GearShift", root, sounds.clip("gear_clunk"), false);
  driving.airBrake = &source(kit, "AirBrake", root, sounds.clip("brake_hiss"), false);
  driving.doorOpen = &source(kit, "DoorOpen", root, sounds.clip("door_open"), false);
  driving.doorClose = &source(kit, "DoorClose", root, sounds.clip("door_close"), false);
  driving.softThump = &source(kit, "Thump", root, sounds.clip("thump_soft"), false);
  driving.hardThump = &source(kit, "HardThump", root, sounds.clip("thump_hard"), false);
  // Makes "TrafficSound1" to "TrafficSound4", one looping source for each car that can be heard at
  // once, all asking for the same clip.
  for (int i = 0; i < kHeardCars; ++i) {
    const std::string name = "TrafficSound" + std::to_string(i + 1);
    driving.traffic.sources.push_back(
        &source(kit, name.c_str(), root, sounds.clip("traffic_car"), true));
  }
  // The feed sits on the same object as the DrivingSounds it is pointed at, so the two come and go
  // together.
  root.addComponent<SoundRigFeed>().sounds = &driving;
}
}  // namespace

void SoundRig::buildGameplay(SceneKit& kit, WorldStyle style) {
  SoundBank sounds = bank();
  GameObject& holder = kit.object("GameplaySoundController");
  auto& controller = holder.addComponent<GameplaySoundController>();
  controller.pool = pools<GameAudioPool>(kGameplayPools, sounds);
  controller.musicSounds = {sounds.clip("music_drive_a"), sounds.clip("music_drive_b")};
  controller.audioMusic = &loopingSource(kit, "Music", holder);
  AudioSource& hum = loopingSource(kit, "EngineHum", holder);
  hum.clip = sounds.clip("engine_hum");
  // The hum has its clip and is marked to play on awake; the music source beside it has neither
  // set here.
  hum.playOnAwake = true;
  controller.sfx_Audio = {&hum};
  drivingSounds(kit, holder, hum, sounds, style);
}

// Has no engine, traffic or ambient sources, so it needs no world style.
void SoundRig::buildMenu(SceneKit& kit) {
  SoundBank sounds = bank();
  GameObject& holder = kit.object("MenuSoundController");
  auto& controller = holder.addComponent<MenuSoundController>();
  controller.pool = pools<MenuAudioPool>(kMenuPools, sounds);
  controller.musicSounds = {sounds.clip("music_menu")};
  AudioSource& music = loopingSource(kit, "Music", holder);
  controller.audioMusic = &music;
  // Both fields point at one source, so a change made through either is heard in the same music.
  controller.menuMusicSource = &music;
}

}  // namespace fb
