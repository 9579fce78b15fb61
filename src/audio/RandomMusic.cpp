/*
 * Picks one clip at random and plays it on the given source, or logs what is missing.
 */
#include "audio/RandomMusic.h"

#include <string>

#include "engine/Engine.h"

namespace fb {

void RandomMusic::start(const Ref<AudioSource>& source,
                        const std::vector<std::shared_ptr<const AudioClip>>& clips,
                        const char* owner) {
  Engine& engine = Engine::current();
  AudioSource* music = source.get();
  // An empty list has to leave here, as the pick below would have no valid index.
  if (!music || clips.empty()) {
    const char* missing = music ? "no music clip" : "no music source";
    engine.log().error(std::string(owner) + " has " + missing + ": no music plays");
    return;
  }
  music->clip =
      clips[static_cast<std::size_t>(engine.random().range(0, static_cast<int>(clips.size())))];
  music->play();
}

}  // namespace fb
