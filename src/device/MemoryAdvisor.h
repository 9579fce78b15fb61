#pragma once

#include <cstdint>

#include "device/AndroidMemory.h"
#include "device/MemoryState.h"
#include "device/MemoryStateChanged.h"
#include "device/MemoryStateListeners.h"
#include "device/MemoryThresholds.h"
#include "engine/Component.h"

namespace Korvane::Quality {

/// The memory tier monitor: reads the device's available RAM and the Java heap through the
/// bridge, classifies them into a memory state, tells its listeners of every change, and every
/// 3 seconds lowers the quality level as memory gets short (and raises it again once it is OK).
/// One lives for the whole run, placed in the first scene or made by `Instance`.
class MemoryAdvisor : public fb::Behaviour<MemoryAdvisor> {
 public:
  using MemoryState = Quality::MemoryState;
  using MemoryStateChanged = Quality::MemoryStateChanged;

  /// criticalHeap, criticalRamMB, nearCriticalHeap, nearCriticalRamMB.
  static constexpr const char* MemAdvisorMB = "0.1,1000,0.12,1200";
  static constexpr double kRecalculatePeriod = 3.0;

  MemoryAdvisor();
  MemoryAdvisor(const MemoryAdvisor& other) = default;

  static fb::ClassInfo describe();
  /// The published monitor; else one found in the loaded scenes; else a new object
  /// "MemoryAdvisor" carrying one.
  static MemoryAdvisor* Instance();

  MemoryState GetMemoryState(bool recalculate = false);
  /// Runs a calculation first.
  std::int64_t AvailableRamMb();
  void AddOnMemoryStateChanged(MemoryStateChanged callback = {});
  void RemoveOnMemoryStateChanged(MemoryStateChanged callback = {});
  /// Collection is the recalculation's business; this is only the interface's name for it.
  void GC() {}

  void onCreate() override;
  void onFirstFrame() override;

 private:
  void CalculateMemoryState();
  void adjustQualityLevel();
  fb::Sequence RecalculateRam();

  MemoryThresholds thresholds;
  std::int64_t avlRamMb = 1500;
  MemoryState memoryState = MemoryState::OK;
  bool isAwakeDone = false;
  AndroidMemory android;
  /// Shared by every monitor of the running game; bound here, on the main thread, so that
  /// adding and removing from other threads never reach the game's statics.
  MemoryStateListeners& onMemoryStateChanged;
};

}  // namespace Korvane::Quality
