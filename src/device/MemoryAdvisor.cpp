#include "device/MemoryAdvisor.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Published.h"

namespace Korvane::Quality {

namespace {
constexpr int kFullQuality = 2;
constexpr int kReducedQuality = 1;
constexpr int kLowestQuality = 0;

fb::Published<MemoryAdvisor>& sInstance() {
  return fb::published<MemoryAdvisor>();
}
}  // namespace

MemoryAdvisor::MemoryAdvisor()
    : onMemoryStateChanged(fb::Engine::current().statics().get<MemoryStateListeners>()) {}

fb::ClassInfo MemoryAdvisor::describe() {
  return fb::ClassInfo("MemoryAdvisor").op("GC", &MemoryAdvisor::GC);
}

MemoryAdvisor* MemoryAdvisor::Instance() {
  if (MemoryAdvisor* published = sInstance().get()) return published;
  fb::World& world = fb::Engine::current().world();
  MemoryAdvisor* advisor = world.findObjectOfType<MemoryAdvisor>();
  if (!advisor) advisor = &world.create("MemoryAdvisor").addComponent<MemoryAdvisor>();
  // The creation step again: a monitor found before its own creation step ran is set up now.
  advisor->onCreate();
  return advisor;
}

void MemoryAdvisor::onCreate() {
  MemoryAdvisor* published = sInstance().get();
  if (published && published != this) {
    gameObject().world().destroy(*this);  // this component only: its object may carry more
    return;
  }
  if (isAwakeDone) return;
  sInstance().publish(this);
  isAwakeDone = true;
  gameObject().keepAlive();
  thresholds.parse(MemAdvisorMB, fb::Engine::current().log());
}

void MemoryAdvisor::onFirstFrame() {
  CalculateMemoryState();
  startSequence(RecalculateRam());
}

MemoryAdvisor::MemoryState MemoryAdvisor::GetMemoryState(bool recalculate) {
  if (recalculate) CalculateMemoryState();
  return memoryState;
}

std::int64_t MemoryAdvisor::AvailableRamMb() {
  CalculateMemoryState();
  return avlRamMb;
}

void MemoryAdvisor::AddOnMemoryStateChanged(MemoryStateChanged callback) {
  onMemoryStateChanged.add(callback);
}

void MemoryAdvisor::RemoveOnMemoryStateChanged(MemoryStateChanged callback) {
  onMemoryStateChanged.remove(callback);
}

// Listeners hear of a change before the state is stored, so they can still read the old one.
void MemoryAdvisor::CalculateMemoryState() {
  const MemoryFigures figures = android.read();
  avlRamMb = figures.avlRamMb;
  const MemoryState state = thresholds.classify(figures);
  if (state != memoryState && !onMemoryStateChanged.empty()) {
    onMemoryStateChanged.raise(state, figures.availableRam);
  }
  memoryState = state;
}

// Only a cycle that lowers the level to the lowest one unloads and collects; an approaching
// limit never raises the level from the lowest one. While the player holds a level of their
// own, the monitor still reads the memory (its listeners hear of it) but sets nothing.
void MemoryAdvisor::adjustQualityLevel() {
  fb::Device& device = fb::Engine::current().device();
  // A level the player picked in the settings holds whatever the memory.
  if (!device.qualityFollowsMemory()) return;
  const int level = device.qualityLevel();
  if (memoryState == MemoryState::OK && level != kFullQuality) {
    device.setQualityLevel(kFullQuality);
  } else if (memoryState == MemoryState::ApproachingLimit && level != kLowestQuality &&
             level != kReducedQuality) {
    device.setQualityLevel(kReducedQuality);
  } else if (memoryState == MemoryState::Critical && level != kLowestQuality) {
    device.setQualityLevel(kLowestQuality);
    device.unloadUnusedAssets();
    device.collectGarbage();
  }
}

fb::Sequence MemoryAdvisor::RecalculateRam() {
  CalculateMemoryState();
  adjustQualityLevel();
  co_await fb::unscaledSeconds(kRecalculatePeriod);  // the device is watched in a paused level too
  startSequence(RecalculateRam());
}

}  // namespace Korvane::Quality
