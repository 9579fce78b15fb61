#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioLibrary.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "sound/AudioSource.h"

namespace fb {

/// What both controllers' pool records hold and do: one source per clip, played in turn, at most
/// once per minimum interval of unscaled time (sound goes on in a paused level). Each controller
/// has its own record type built on it.
class AudioPool {
 public:
  AudioLibrary type = AudioLibrary::ButtonClick;
  /// A label for whoever reads the scene; the game never reads it.
  std::string name;
  /// One per clip, in the clips' order; made on the controller's first frame.
  std::vector<Ref<AudioSource>> sources;
  std::vector<std::shared_ptr<const AudioClip>> clips;
  /// The source that plays next.
  int index = 0;
  int length = 0;
  float minInterval = 0.0f;

  /// Plays the next clip, unless the last accepted play was `minInterval` seconds ago or less
  /// (by the unscaled time at the start of the frame). A dropped play leaves `index` where it was.
  void play();
  void setVolume(float volume);

  /// The first frame's pool creation: one new holder object named "AudioPool" in the current
  /// scene, under it one object per clip named after the clip with a source for it. Returns each
  /// sound id's record (its index in `pools`); a later record of an id replaces an earlier one.
  template <class Pool>
  static std::map<AudioLibrary, std::size_t> createAll(std::vector<Pool>& pools) {
    World& world = Engine::current().world();
    GameObject& holder = world.create("AudioPool");
    std::map<AudioLibrary, std::size_t> byType;
    for (std::size_t i = 0; i < pools.size(); ++i) {
      pools[i].createSources(world, holder);
      byType[pools[i].type] = i;
    }
    return byType;
  }

 private:
  void createSources(World& world, GameObject& holder);
  void fail(const char* problem) const;

  float lastPlay = 0.0f;
};

}  // namespace fb
