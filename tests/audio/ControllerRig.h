#pragma once

// Builds either sound controller the same way, so a typed test runs each behaviour on both.

#include <string>
#include <utility>
#include <vector>

#include "AudioTest.h"
#include "audio/GameplaySoundController.h"
#include "audio/MenuSoundController.h"

namespace fb::test {

struct GameplayKind {
  using Controller = GameplaySoundController;
  using Pool = GameAudioPool;
};

struct MenuKind {
  using Controller = MenuSoundController;
  using Pool = MenuAudioPool;
};

template <class Pool>
Pool makePool(AudioLibrary type, float minInterval, const std::vector<std::string>& clips) {
  Pool pool;
  pool.type = type;
  pool.name = toString(type);
  pool.minInterval = minInterval;
  for (const std::string& clip : clips) pool.clips.push_back(makeClip(clip));
  return pool;
}

/// A controller on its own root object with a looping music source under it and `music` as its
/// music clips, set up inside a build as a scene would be.
template <class Kind>
typename Kind::Controller& buildController(World& world, std::vector<typename Kind::Pool> pools,
                                           const std::vector<std::string>& music = {"theme"}) {
  world.beginBuild();
  GameObject& holder = world.create("SoundController");
  auto& controller = holder.addComponent<typename Kind::Controller>();
  controller.pool = std::move(pools);
  AudioSource& source = world.create("Music", &holder).addComponent<AudioSource>();
  source.loop = true;
  controller.audioMusic = &source;
  for (const std::string& clip : music) controller.musicSounds.push_back(makeClip(clip, 20.0f));
  world.endBuild();
  return controller;
}

using ControllerKinds = ::testing::Types<GameplayKind, MenuKind>;

}  // namespace fb::test
