#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdsProfile.h"
#include "platform/AppBackend.h"
#include "platform/AudioBackend.h"
#include "platform/ClassInfo.h"
#include "platform/Clock.h"
#include "platform/ContactQueue.h"
#include "platform/Device.h"
#include "platform/JavaBridge.h"
#include "platform/Log.h"
#include "platform/MainLoopQueue.h"
#include "platform/PhysicsWorld.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Scheduler.h"
#include "platform/SdkThread.h"
#include "platform/Statics.h"
#include "platform/World.h"

namespace fb {

class AdsSdk;

struct EngineOptions {
  std::uint64_t seed = 1;
  /// Where the save store lives; none keeps it in memory (tests).
  std::optional<std::filesystem::path> dataDir;
  bool online = true;
  /// The simulated ad network's profile chosen at start (`--ads`); none leaves it to the settings.
  std::optional<AdsProfile> ads;
  /// The keys a game's first run writes: a store without them never replaces the save's backup.
  std::vector<std::string> firstRunKeys;
};

/// One running game: its objects, scenes, clock, timers, save store, log and statics. Exactly one
/// exists at a time; game code reaches it through `Engine::current()`.
///
/// A frame is: the work other threads posted to the main loop; first-frame steps of newly enabled
/// components; the physics steps (as many fixed steps of `kFixedStep` as the frame's time covers)
/// with their trigger and collision events; the per-frame steps; the delayed calls and timed
/// sequences that are due; then the end-of-frame work: deferred destroys, a scene load, the save
/// store's commit.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  /// Seconds of game time one physics step covers.
  static constexpr double kFixedStep = 1.0 / 60.0;
  /// The most game time one frame covers: a longer frame is slowed to it, so a frame never runs
  /// more than 60 physics steps however long it took.
  static constexpr double kLongestFrame = 1.0;

  /// Runs one frame that advances game time by `dt` seconds (1/60 in headless runs), at most
  /// kLongestFrame.
  void frame(double dt);

  Log& log() { return log_; }
  World& world() { return world_; }
  Clock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneManager& scenes() { return scenes_; }
  PrefStore& prefs() { return *prefs_; }
  Device& device() { return device_; }
  Random& random() { return random_; }
  Statics& statics() { return statics_; }
  ClassRegistry& classes() { return classes_; }
  ContactQueue& contacts() { return contacts_; }
  /// Rigid bodies, colliders and trigger volumes; stepped once a physics step.
  PhysicsWorld& physics() { return physics_; }
  /// The Java side, as a phone offers it: Android's classes and the maker's.
  JavaBridge& java() { return java_; }
  /// The app-backend SDK, whose checks run on worker threads of its own.
  AppBackend& appBackend() { return appBackend_; }
  /// The ads SDK with its consent module, answering on the SDK thread.
  AdsSdk& ads();
  /// From any thread: `work` runs on the main thread at the start of the next frame, in the order
  /// posted (see `frame`).
  void post(MainLoopQueue::Work work) { mainLoop_.post(std::move(work)); }
  /// Where sources are heard: a silent, recording one until the window sets its mixer.
  AudioBackend& audio() { return *audio_; }
  /// Replaces the back end, before any source plays; none puts a silent one back.
  void setAudio(std::unique_ptr<AudioBackend> audio);

  /// The focused UI object, if any.
  Ref<GameObject> selected;

 private:
  void runPosted();

  Log log_;
  ClassRegistry classes_;
  Clock clock_;
  std::unique_ptr<AudioBackend> audio_;  // outlives the world, whose sources stop as they go
  Statics statics_;
  Device device_;
  Random random_;
  std::unique_ptr<PrefStore> prefs_;
  JavaBridge java_;
  AppBackend appBackend_;  // its workers may post to the log until it is shut down
  Scheduler scheduler_;
  ContactQueue contacts_;
  PhysicsWorld physics_{contacts_};  // outlives the objects, whose colliders leave it as they go
  MainLoopQueue mainLoop_;
  SdkThread sdkThread_{clock_};
  std::unique_ptr<AdsSdk> ads_;  // answers on sdkThread_, which stops before the objects go
  double fixedBacklog_ = 0.0;
  World world_;
  SceneManager scenes_;
};

}  // namespace fb
