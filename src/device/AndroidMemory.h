#pragma once

#include <optional>

#include "device/MemoryFigures.h"
#include "sdk/java/JavaClass.h"
#include "sdk/java/JavaObject.h"

namespace Korvane::Quality {

/// The memory monitor's Java side: the runtime class and its runtime object, the engine's player
/// class, the current activity, its activity manager and one memory-information record, made at
/// the first reading and reused by every later one.
class AndroidMemory {
 public:
  /// One reading: `getMemoryInfo` into the record, the runtime's `maxMemory`, `totalMemory` and
  /// `freeMemory`, then the record's `availMem`.
  MemoryFigures read();

 private:
  void createJavaObjects();

  std::optional<fb::JavaClass> runtimeClass;
  fb::JavaObject runtime;
  std::optional<fb::JavaClass> playerClass;
  fb::JavaObject currentActivity;
  fb::JavaObject activityManager;
  fb::JavaObject memoryInfo;
};

}  // namespace Korvane::Quality
