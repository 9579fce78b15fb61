#include "window/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "sound/AudioClip.h"
#include "sound/AudioSource.h"

namespace fb {

namespace {
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

bool openDevice() {
  return Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
}

bool present(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// Trying ALSA on a machine without a sound card makes ALSA print its own complaints to the
// terminal, which no hint silences: with no card and no sound server to play through, the
// dummy driver is taken before any other is tried. A driver the player names is always tried.
bool noSoundDevice() {
  const char* chosen = std::getenv("SDL_AUDIODRIVER");
  if ((chosen && *chosen) || std::getenv("PULSE_SERVER") || present("/dev/snd")) return false;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return true;
  std::filesystem::path dir(runtime);
  return !present(dir / "pulse" / "native") && !present(dir / "pipewire-0");
}

int mixVolume(float volume, bool mute) {
  return mute ? 0 : static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(Log& log) {
  std::string fallback;  // why the dummy driver plays, when it does
  if (noSoundDevice()) {
    fallback = "no sound device (no /dev/snd, no sound server)";
  } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !openDevice()) {
    const char* driver = SDL_GetCurrentAudioDriver();
    fallback = std::string("no sound device on ") + (driver ? driver : "any driver") + " (" +
               SDL_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (fallback.empty()) {
    log.info(std::string("sound: playing on ") + SDL_GetCurrentAudioDriver());
  } else {
    // A machine with no sound card still plays, silently.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !openDevice()) {
      log.error(std::string("sound: cannot open even the dummy driver: ") + SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    log.info("sound: " + fallback + ": playing on SDL's dummy driver");
  }
  Mix_AllocateChannels(kChannels);
  auto backend = std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(log));
  int rate = 0;
  int channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS && channels == 2) {
    backend->bus_ = std::make_unique<MixerBus>(rate);
  } else {
    log.error("sound: the device is not 16-bit stereo: no pitch, pan or limiter");
  }
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  bus_.reset();
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::play(const AudioSource& source, const AudioClip& clip,
                             std::string_view /*cue*/) {
  Mix_Chunk* sound = chunk(clip);
  if (!sound) return;
  int channel = channelOf(source);
  if (channel >= 0) Mix_HaltChannel(channel);
  if (channel < 0) channel = freeChannel();
  if (channel < 0) return;  // every channel busy: this one goes unheard
  const float volume = source.mute ? 0.0f : source.volume();
  if (bus_) bus_->start(channel, *sound, source.loop, source.pitch(), source.pan(), volume);
  Mix_Volume(channel, mixVolume(source.volume(), source.mute));
  if (Mix_PlayChannel(channel, sound, source.loop ? -1 : 0) != channel) return;
  std::replace(owners_.begin(), owners_.end(), &source, static_cast<const AudioSource*>(nullptr));
  owners_[static_cast<std::size_t>(channel)] = &source;
}

int MixerAudioBackend::freeChannel() const {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  return -1;
}

void MixerAudioBackend::stop(const AudioSource& source) {
  int channel = channelOf(source);
  if (channel >= 0) {
    Mix_HaltChannel(channel);
    owners_[static_cast<std::size_t>(channel)] = nullptr;
  }
}

void MixerAudioBackend::setVolume(const AudioSource& source, float volume) {
  int channel = channelOf(source);
  if (channel < 0) return;
  Mix_Volume(channel, mixVolume(volume, source.mute));
  if (bus_) bus_->setVolume(channel, source.mute ? 0.0f : volume);
}

void MixerAudioBackend::setPitch(const AudioSource& source, float pitch) {
  if (bus_) bus_->setPitch(channelOf(source), pitch);
}

void MixerAudioBackend::setPan(const AudioSource& source, float pan) {
  if (bus_) bus_->setPan(channelOf(source), pan);
}

// Looked up by the path's own string, so playing a clip already read allocates nothing.
Mix_Chunk* MixerAudioBackend::chunk(const AudioClip& clip) {
  if (clip.file.empty()) return nullptr;  // a stand-in clip of silence
  const std::string& file = clip.file.native();
  auto found = chunks_.find(file);
  if (found != chunks_.end()) return found->second;
  Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
  if (!loaded) log_.error("sound: cannot read " + file + ": " + Mix_GetError());
  chunks_.emplace(file, loaded);
  return loaded;
}

// The channel the source plays on now, if it still owns one (another may have taken it over
// since its sound ended).
int MixerAudioBackend::channelOf(const AudioSource& source) const {
  auto it = std::find(owners_.begin(), owners_.end(), &source);
  return it == owners_.end() ? -1 : static_cast<int>(it - owners_.begin());
}

void MixerAudioBackend::pause(bool paused) {
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace fb
