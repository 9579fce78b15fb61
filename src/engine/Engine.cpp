#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

namespace fb {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineOptions options)
    : device_(log_),
      random_(options.seed),
      scheduler_(clock_),
      world_(classes_, log_),
      scenes_(world_, log_) {
  assert(!g_current && "one game at a time");
  g_current = this;
  device_.setInternetReachable(options.online);
}

Engine::~Engine() {
  // The services' threads end first (what they wrote still reaches the log), before the objects
  // their answers are for; answers not yet run are dropped.
  services_.each(&Service::beforeObjectsGo);
  log_.deliverPosted();
  mainLoop_.clear();
  // Objects go first: their onDestroy may still reach the store, the log and the statics.
  scheduler_.clear();
  while (!world_.roots().empty()) world_.destroyNow(*world_.roots().back());
  scheduler_.clear();
  services_.each(&Service::afterObjectsGone);
  statics_.clear();
  services_.clear();
  g_current = nullptr;
}

Engine& Engine::current() {
  assert(g_current && "no game is running");
  return *g_current;
}

bool Engine::exists() {
  return g_current != nullptr;
}

void Engine::frame(double dt) {
  // A frame of hours (a stall, a huge step asked for) would run a physics step for every 1/60 s
  // of it: past the longest frame, game time is slowed instead.
  clock_.beginFrame(std::min(dt, kLongestFrame));
  log_.deliverPosted();
  runPosted();
  world_.runStarts();
  // A slow frame runs as many physics steps as its time covers, so no simulated time is lost.
  fixedBacklog_ += clock_.exactDeltaTime();
  while (fixedBacklog_ + 1e-9 >= kFixedStep) {
    world_.runFixedSteps();
    services_.each(&Service::fixedStep, kFixedStep);
    fixedBacklog_ -= kFixedStep;
  }
  services_.each(&Service::afterFixedSteps);
  world_.runStarts();
  world_.runFrameSteps();
  scheduler_.run();
  world_.flushDestroys();
  scenes_.processPending();
  services_.each(&Service::endOfFrame);
  clock_.endFrame();
}

// Other threads' work reaches the game here, at the same point of every frame. The SDK thread (a
// service) has answered all it was handed last frame before its posts run, and what it is handed
// now is what is due by this frame's time: what a headless run sees never depends on how fast a
// thread was.
void Engine::runPosted() {
  services_.each(&Service::beforePosted);
  mainLoop_.drain();
  services_.each(&Service::afterPosted);
}

}  // namespace fb
