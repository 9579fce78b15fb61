#include "platform/Engine.h"

#include <cassert>

#include "platform/SilentAudioBackend.h"

namespace fb {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineOptions options)
    : audio_(std::make_unique<SilentAudioBackend>(clock_)),
      device_(log_),
      random_(options.seed),
      prefs_(options.dataDir ? PrefStore::open(*options.dataDir, log_) : PrefStore::inMemory(log_)),
      scheduler_(clock_),
      world_(classes_, log_),
      scenes_(world_, log_) {
  assert(!g_current && "one game at a time");
  g_current = this;
  device_.setInternetReachable(options.online);
}

Engine::~Engine() {
  // Objects go first: their onDestroy may still reach the store, the log and the statics.
  scheduler_.clear();
  while (!world_.roots().empty()) world_.destroyNow(*world_.roots().back());
  scheduler_.clear();
  prefs_->save();
  statics_.clear();
  g_current = nullptr;
}

Engine& Engine::current() {
  assert(g_current && "no game is running");
  return *g_current;
}

bool Engine::exists() {
  return g_current != nullptr;
}

void Engine::setAudio(std::unique_ptr<AudioBackend> audio) {
  audio_ = audio ? std::move(audio) : std::make_unique<SilentAudioBackend>(clock_);
}

void Engine::frame(double dt) {
  clock_.beginFrame(dt);
  world_.runStarts();
  // A slow frame runs as many physics steps as its time covers, so no simulated time is lost.
  fixedBacklog_ += clock_.exactDeltaTime();
  while (fixedBacklog_ + 1e-9 >= kFixedStep) {
    world_.runFixedSteps();
    fixedBacklog_ -= kFixedStep;
  }
  contacts_.deliver();
  world_.runStarts();
  world_.runFrameSteps();
  scheduler_.run();
  world_.flushDestroys();
  scenes_.processPending();
  if (prefs_->hasPendingChanges()) prefs_->commit();
  clock_.endFrame();
}

}  // namespace fb
