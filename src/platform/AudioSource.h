#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"

namespace fb {

/// A sound asset, by name, with its length.
struct AudioClip {
  std::string name;
  float length = 0.0f;
};

/// A source that plays a clip at a volume. The audio back end makes it heard.
class AudioSource : public Behaviour<AudioSource> {
 public:
  static ClassInfo describe() { return ClassInfo("AudioSource"); }

  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  void play() {
    playing_ = true;
    ++plays_;
  }
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int playCount() const { return plays_; }

 private:
  bool playing_ = false;
  int plays_ = 0;
};

}  // namespace fb
