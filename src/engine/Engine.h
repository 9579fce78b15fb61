#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/MainLoopQueue.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Scheduler.h"
#include "engine/Services.h"
#include "engine/Statics.h"
#include "engine/World.h"

namespace fb {

struct EngineOptions {
  std::uint64_t seed = 1;
  bool online = true;
};

/// One running game: its objects, scenes, clock, timers, log, statics and the services it was
/// given (physics, the save store, the SDKs: see `Services`). Exactly one exists at a time; game
/// code reaches it through `Engine::current()`, a service through `service<T>()`.
///
/// A frame is: the work other threads posted to the main loop; first-frame steps of newly enabled
/// components; the physics steps (as many fixed steps of `kFixedStep` as the frame's time covers,
/// the services' `fixedStep` after the components') with their trigger and collision events; the
/// per-frame steps; the delayed calls and timed sequences that are due; then the end-of-frame
/// work: deferred destroys, a scene load, the services' `endOfFrame` (the save store's commit).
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
  Device& device() { return device_; }
  Random& random() { return random_; }
  Statics& statics() { return statics_; }
  ClassRegistry& classes() { return classes_; }
  Services& services() { return services_; }
  /// The service of type `T` the game was given.
  template <class T>
  T& service() const {
    return services_.get<T>();
  }
  /// From any thread: `work` runs on the main thread at the start of the next frame, in the order
  /// posted (see `frame`).
  void post(MainLoopQueue::Work work) { mainLoop_.post(std::move(work)); }
  MainLoopQueue& mainLoop() { return mainLoop_; }

  /// The focused UI object, if any.
  Ref<GameObject> selected;

 private:
  void runPosted();

  Log log_;
  ClassRegistry classes_;
  Clock clock_;
  Statics statics_;
  Device device_;
  Random random_;
  Scheduler scheduler_;
  MainLoopQueue mainLoop_;
  // Outlive the objects (sources stop and colliders leave as they go); their threads stop first.
  Services services_;
  double fixedBacklog_ = 0.0;
  World world_;
  SceneManager scenes_;
};

}  // namespace fb
