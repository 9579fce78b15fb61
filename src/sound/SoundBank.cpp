/*
 * Looks clips up by name in a cache and reads the WAV file on a miss. `read` gives a clip even on
 * failure, by way of `silence`, so callers get no null pointer.
 */
#include "sound/SoundBank.h"

#include "engine/Log.h"
#include "sound/WavFile.h"

namespace fb {

SoundBank::SoundBank(std::filesystem::path dir, Log& log, Samples samples)
    : dir_(std::move(dir)), log_(log), samples_(samples) {}

std::shared_ptr<const AudioClip> SoundBank::clip(std::string_view name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    std::string key(name);
    it = clips_.emplace(key, read(key)).first;
  }
  return it->second;
}

std::shared_ptr<const AudioClip> SoundBank::read(const std::string& name) {
  std::filesystem::path file = dir_ / (name + ".wav");
  std::string problem;
  std::optional<WavData> wav = WavFile::read(file, samples_ == Samples::Load, problem);
  if (!wav) {
    log_.error("SoundBank: cannot use the sound '" + name + "' (" + file.string() +
               "): " + problem + "; it plays as silence");
    return silence(name);
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = wav->sampleRate;
  // Divided as doubles, not integers: 11025 frames at 22050 Hz give 0.5 seconds.
  clip->length = static_cast<float>(static_cast<double>(wav->frames) / wav->sampleRate);
  clip->file = std::move(file);
  clip->samples = std::move(wav->samples);
  return clip;
}

std::shared_ptr<const AudioClip> SoundBank::silence(const std::string& name) const {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = kFallbackRate;
  clip->length = kFallbackLength;
  if (samples_ == Samples::Load) {
    // 22050 times 0.1 makes 2205 zero samples, matching the stated length.
    clip->samples.assign(static_cast<std::size_t>(kFallbackRate * kFallbackLength), 0);
  }
  return clip;
}

}  // namespace fb
