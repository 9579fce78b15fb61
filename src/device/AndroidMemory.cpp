/*
 * Reads memory through Java objects that are made at the first reading and kept. Each reading
 * refills the same record, then passes the four raw figures to MemoryFigures::derive.
 */
#include "device/AndroidMemory.h"

#include <cstdint>

#include "sdk/java/JavaBridge.h"

namespace Korvane::Quality {

MemoryFigures AndroidMemory::read() {
  // `runtimeClass` stands for the whole set: once it holds a value, nothing is made again.
  if (!runtimeClass) createJavaObjects();
  // Fills the record, so it has to run before `availMem` is read from it.
  activityManager.call("getMemoryInfo", memoryInfo);
  const auto maxMemory = runtime.call<std::int64_t>("maxMemory");
  const auto totalMemory = runtime.call<std::int64_t>("totalMemory");
  const auto freeMemory = runtime.call<std::int64_t>("freeMemory");
  const auto availMem = memoryInfo.get<std::int64_t>("availMem");
  return MemoryFigures::derive(maxMemory, totalMemory, freeMemory, availMem);
}

void AndroidMemory::createJavaObjects() {
  runtimeClass.emplace("java.lang.Runtime");
  runtime = runtimeClass->callStatic<fb::JavaObject>("getRuntime");
  playerClass.emplace(fb::JavaBridge::kPlayerClass);
  currentActivity = playerClass->getStatic<fb::JavaObject>("currentActivity");
  activityManager = currentActivity.call<fb::JavaObject>("getSystemService", "activity");
  memoryInfo = fb::JavaObject::create("android.app.ActivityManager$MemoryInfo");
}

}  // namespace Korvane::Quality
