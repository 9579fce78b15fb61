#pragma once

// What the route tests share: the real driving scene with its driven bus made the player's bus,
// trigger volumes and collisions raised by hand, and the sounds the game asked for.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "audio/GameplaySoundController.h"
#include "physics/Collision.h"
#include "physics/ContactQueue.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "play/route/PlayerBusBridge.h"
#include "progress/ApplicationController.h"
#include "sound/AudioBackend.h"
#include "sound/SilentAudioBackend.h"
#include "support/GameFixture.h"

namespace fb::test {

using Names = std::vector<std::string>;

/// The sound ids the game played, in order: a sound controller with one pool per id that drops
/// no play, read back from the silent audio back end's records.
class SoundLog {
 public:
  /// Adds the controller to the running scene; it makes its pools on its first frame.
  void install(World& world) {
    auto& controller = world.create("SoundLog").addComponent<GameplaySoundController>();
    for (int id = 0; id < kAudioLibrarySize; ++id) {
      GameAudioPool pool;
      pool.type = static_cast<AudioLibrary>(id);
      pool.name = toString(pool.type);
      auto clip = std::make_shared<AudioClip>();
      clip->name = pool.name;
      clip->length = 0.5f;
      pool.clips = {clip};
      pool.minInterval = -1.0f;  // two plays of one id in one frame both count
      controller.pool.push_back(std::move(pool));
    }
  }

  /// The ids played since the last take.
  Names take() {
    auto& silent = dynamic_cast<SilentAudioBackend&>(Engine::current().service<AudioBackend>());
    Names cues;
    for (auto s = std::max(seen_, silent.oldestKept()); s < silent.recorded(); ++s) {
      const SilentAudioBackend::Record& r = silent.at(s);
      if (r.kind == SilentAudioBackend::Record::Kind::Play && !r.cue.view().empty()) {
        cues.emplace_back(r.cue.view());
      }
    }
    seen_ = silent.recorded();
    return cues;
  }

  /// How many times `id` was played since the last take (and takes them).
  long count(const std::string& id) {
    Names cues = take();
    return std::count(cues.begin(), cues.end(), id);
  }

 private:
  std::uint64_t seen_ = 0;
};

class RouteFixture : public GameFixture {
 protected:
  /// Starts the level with garage bus `busIndex` and runs until the bus's first frame is done.
  /// The bus carries the scene's PlayerBusBridge or, while the scene has none, one added here;
  /// what the route needs of it and the scene does not give is made here too.
  PlayerBusBridge& drive(int mode, int level, int busIndex = 0) {
    start(mode, level, busIndex);
    sounds.install(engine.world());
    frames(1);
    PlayerBusBridge* bridge = bus().getComponent<PlayerBusBridge>();
    if (!bridge) bridge = &bus().addComponent<PlayerBusBridge>();
    equip(*bridge);
    frames(1);
    sounds.take();
    return *bridge;
  }

  PlayerBusBridge& bridge() { return *PlayerBusBridge::Instance(); }
  GameManager& gm() { return *GameManager::Instance(); }
  /// The data of the level being played, as the scene built it.
  LevelsData& level() {
    auto mode = static_cast<std::size_t>(ApplicationController::SelectedGameMode());
    auto played = static_cast<std::size_t>(ApplicationController::SelectedLevel());
    return LevelManager::instance()->_levels.at(mode).levelData.at(played);
  }
  /// Makes the level have `n` stops, whatever the content gives it.
  void stops(std::size_t n) {
    std::vector<Ref<GameObject>>& ends = level().EndPoints;
    while (ends.size() < n) ends.emplace_back(&engine.world().create("ExtraEndPoint"));
    ends.resize(n);
  }
  bool panelShown(int slot) { return gm().panel(slot)->activeSelf(); }

  /// A trigger volume tagged `tag`.
  Collider& volume(const std::string& tag, GameObject* parent = nullptr,
                   const glm::vec3& at = glm::vec3(0.0f)) {
    GameObject& o = engine.world().create(tag + "Volume", parent);
    o.setTag(tag);
    o.transform().setPosition(at);
    Collider& c = o.addComponent<Collider>();
    c.isTrigger = true;
    return c;
  }
  /// The bus drives into `v`: the frame that delivers the entry runs.
  void enter(Collider& v) {
    engine.service<ContactQueue>().raiseTrigger(bus(), v);
    frames(1);
  }
  /// The bus runs into `other`: the frame that delivers the collision runs.
  void hit(GameObject& other, ContactPoints contacts = {glm::vec3(0.0f)}) {
    engine.service<ContactQueue>().raiseCollision(bus(), Collision{&other, contacts});
    frames(1);
  }
  /// Runs to the frame just before a wait of `s` seconds, started in the last frame, ends.
  void almost(double s) { frames(static_cast<int>(s / kDt + 0.5) - 1); }

  static std::vector<int> shown(const std::vector<Ref<GameObject>>& objects) {
    std::vector<int> indices;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      if (objects[i]->activeSelf()) indices.push_back(static_cast<int>(i));
    }
    return indices;
  }

  SoundLog sounds;

 private:
  void equip(PlayerBusBridge& bridge) {
    World& world = engine.world();
    if (!bridge.Passengers_Parent)
      bridge.Passengers_Parent = &world.create("Passengers_Parent", &bus());
    if (!bridge.Explosion) {
      bridge.Explosion = &world.create("Explosion");
      bridge.Explosion->setActive(false);
    }
    if (bridge.InBusPassengers.empty()) {
      for (int i = 0; i < 8; ++i) {
        GameObject& seated = world.create("Seated" + std::to_string(i + 1), &bus());
        seated.setActive(false);
        bridge.InBusPassengers.emplace_back(&seated);
      }
    }
  }
};

}  // namespace fb::test
