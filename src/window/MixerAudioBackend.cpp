#include "window/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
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

// A side fades out as the source moves to the other; the middle keeps both at full.
float sideGain(float pan, float side) {
  return std::clamp(1.0f + side * pan, 0.0f, 1.0f);
}

// One 16-bit stereo frame of the clip read between two frames, at `at` frames from its start.
void readAt(const MixerAudioBackend::Voice& v, double at, float& l, float& r) {
  const auto i = static_cast<std::uint32_t>(at);
  const float f = static_cast<float>(at - i);
  const std::uint32_t j = i + 1 < v.count ? i + 1 : 0;
  l = v.frames[2 * i] + (v.frames[2 * j] - v.frames[2 * i]) * f;
  r = v.frames[2 * i + 1] + (v.frames[2 * j + 1] - v.frames[2 * i + 1]) * f;
}

std::int16_t toSample(float value) {
  return static_cast<std::int16_t>(std::clamp(value, -32768.0f, 32767.0f));
}

// The audio thread's part: the channel's buffer holds the clip as SDL_mixer read it; a looping
// voice writes it again from its own cursor at its rate, then both sides take their gains.
void shape(int /*channel*/, void* stream, int bytes, void* data) {
  auto& v = *static_cast<MixerAudioBackend::Voice*>(data);
  auto* out = static_cast<std::int16_t*>(stream);
  const int frames = bytes / 4;
  const float rate = v.rate.load(std::memory_order_relaxed);
  const float gl = v.left.load(std::memory_order_relaxed);
  const float gr = v.right.load(std::memory_order_relaxed);
  const bool resample = v.resample && v.frames && v.count > 1;
  for (int k = 0; k < frames; ++k) {
    float l = out[2 * k];
    float r = out[2 * k + 1];
    if (resample) {
      readAt(v, v.cursor, l, r);
      v.cursor = std::fmod(v.cursor + rate, static_cast<double>(v.count));
    }
    out[2 * k] = toSample(l * gl);
    out[2 * k + 1] = toSample(r * gr);
  }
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
  backend->shapes_ =
      Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS && channels == 2;
  if (!backend->shapes_) log.error("sound: the device is not 16-bit stereo: no pitch or pan");
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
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
  if (shapes_) startVoice(channel, *sound, source);
  Mix_Volume(channel, mixVolume(source.volume(), source.mute));
  if (Mix_PlayChannel(channel, sound, source.loop ? -1 : 0) != channel) return;
  std::replace(owners_.begin(), owners_.end(), &source, static_cast<const AudioSource*>(nullptr));
  owners_[static_cast<std::size_t>(channel)] = &source;
}

// A channel that plays nothing has no effect on it (the mixer takes them all off a channel when
// its sound ends or is halted), so its voice is the game thread's to fill until the effect is
// registered, which takes the audio lock: the audio thread sees the voice whole, and the
// channel's first buffer already goes through it.
void MixerAudioBackend::startVoice(int channel, const Mix_Chunk& sound, const AudioSource& source) {
  Voice& v = voices_[static_cast<std::size_t>(channel)];
  v.frames = reinterpret_cast<const std::int16_t*>(sound.abuf);
  v.count = sound.alen / 4;
  v.resample = source.loop;
  v.cursor = 0.0;
  v.rate.store(source.pitch(), std::memory_order_relaxed);
  v.left.store(sideGain(source.pan(), -1.0f), std::memory_order_relaxed);
  v.right.store(sideGain(source.pan(), 1.0f), std::memory_order_relaxed);
  Mix_RegisterEffect(channel, shape, nullptr, &v);
}

int MixerAudioBackend::freeChannel() const {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  return -1;
}

void MixerAudioBackend::setPitch(const AudioSource& source, float pitch) {
  int channel = channelOf(source);
  if (channel >= 0) {
    voices_[static_cast<std::size_t>(channel)].rate.store(pitch, std::memory_order_relaxed);
  }
}

void MixerAudioBackend::setPan(const AudioSource& source, float pan) {
  int channel = channelOf(source);
  if (channel < 0) return;
  Voice& v = voices_[static_cast<std::size_t>(channel)];
  v.left.store(sideGain(pan, -1.0f), std::memory_order_relaxed);
  v.right.store(sideGain(pan, 1.0f), std::memory_order_relaxed);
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
  if (channel >= 0) Mix_Volume(channel, mixVolume(volume, source.mute));
}

Mix_Chunk* MixerAudioBackend::chunk(const AudioClip& clip) {
  if (clip.file.empty()) return nullptr;  // a stand-in clip of silence
  auto found = chunks_.find(clip.file.string());
  if (found != chunks_.end()) return found->second;
  Mix_Chunk* loaded = Mix_LoadWAV(clip.file.string().c_str());
  if (!loaded) log_.error("sound: cannot read " + clip.file.string() + ": " + Mix_GetError());
  chunks_.emplace(clip.file.string(), loaded);
  return loaded;
}

// The channel the source plays on now, if it still owns one (another may have taken it over
// since its sound ended).
int MixerAudioBackend::channelOf(const AudioSource& source) const {
  auto it = std::find(owners_.begin(), owners_.end(), &source);
  return it == owners_.end() ? -1 : static_cast<int>(it - owners_.begin());
}

}  // namespace fb
