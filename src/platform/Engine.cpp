#include "platform/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/AdsSdk.h"
#include "platform/SilentAudioBackend.h"

namespace fb {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineOptions options)
    : audio_(std::make_unique<SilentAudioBackend>(clock_)),
      device_(log_),
      random_(options.seed),
      prefs_(options.dataDir ? PrefStore::open(*options.dataDir, log_, options.firstRunKeys)
                             : PrefStore::inMemory(log_)),
      java_(log_, options.dataDir),
      scheduler_(clock_),
      ads_(std::make_unique<AdsSdk>(sdkThread_, mainLoop_, options.seed, options.ads)),
      world_(classes_, log_),
      scenes_(world_, log_) {
  assert(!g_current && "one game at a time");
  g_current = this;
  device_.setInternetReachable(options.online);
}

Engine::~Engine() {
  // A check still under way ends first, and what it wrote still reaches the log.
  appBackend_.shutdown();
  log_.deliverPosted();
  // The SDK thread ends before the objects its answers are for; its answers not yet run are
  // dropped.
  sdkThread_.stop();
  mainLoop_.clear();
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

AdsSdk& Engine::ads() {
  return *ads_;
}

bool Engine::exists() {
  return g_current != nullptr;
}

void Engine::setAudio(std::unique_ptr<AudioBackend> audio) {
  audio_ = audio ? std::move(audio) : std::make_unique<SilentAudioBackend>(clock_);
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
    physics_.step(kFixedStep);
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

// Other threads' work reaches the game here, at the same point of every frame. The SDK thread has
// answered all it was handed last frame before its posts run, and what it is handed now is what
// is due by this frame's time: what a headless run sees never depends on how fast a thread was.
// The SDKs keep to unscaled time, so an ad plays on while a level is paused.
void Engine::runPosted() {
  sdkThread_.awaitAnswers();
  mainLoop_.drain();
  sdkThread_.answerUntil(clock_.unscaledTime());
}

}  // namespace fb
