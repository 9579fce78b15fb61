#include "audio/AudioPool.h"

#include <algorithm>

namespace fb {

void AudioPool::play() {
  if (length <= 0 || index < 0 || index >= static_cast<int>(sources.size())) {
    fail("has no clips to play");
    return;
  }
  // Float, as the game's clock reads; the clock is the frame's start, so two calls in one frame
  // see the same time and the second is dropped even with no interval.
  const auto now = static_cast<float>(Engine::current().clock().unscaledTime());
  if (!(now - lastPlay > minInterval)) return;
  AudioSource* source = sources[static_cast<std::size_t>(index)].get();
  if (!source) {
    fail("lost its source");
    return;
  }
  lastPlay = now;
  source->play(toString(type));
  index = (index + 1) % length;
}

void AudioPool::setVolume(float volume) {
  const auto n = std::min(sources.size(), static_cast<std::size_t>(std::max(length, 0)));
  for (std::size_t i = 0; i < n; ++i) {
    if (AudioSource* source = sources[i].get()) source->setVolume(volume);
  }
}

void AudioPool::createSources(World& world, GameObject& holder) {
  length = static_cast<int>(clips.size());
  sources.assign(clips.size(), nullptr);
  for (std::size_t j = 0; j < clips.size(); ++j) {
    const std::shared_ptr<const AudioClip>& clip = clips[j];
    AudioSource& source =
        world.create(clip ? clip->name : "(no clip)", &holder).addComponent<AudioSource>();
    source.clip = clip;
    sources[j] = &source;
  }
}

void AudioPool::fail(const char* problem) const {
  Engine::current().log().error(std::string("the sound pool '") + name + "' of " + toString(type) +
                                " " + problem + ": nothing plays");
}

}  // namespace fb
