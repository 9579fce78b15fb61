#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Service.h"
#include "sdk/java/HostMemory.h"
#include "sdk/java/JavaCallRecord.h"
#include "sdk/java/JavaHost.h"
#include "sdk/java/MemoryReading.h"

namespace fb {

class Log;

/// The Java side of the game, as a phone would offer it: classes by their Java names, with host
/// implementations behind them. The Android classes the memory monitor reads are backed by this
/// machine (`LinuxMemory`); the maker's `com.korvane.HostInitializer` and
/// `com.korvane.pref.AppPreferences` record every call made on them, and the latter keeps its
/// own store in the data folder (in memory without one). Game code reaches it through
/// `JavaClass` and `JavaObject`; errors on the way are error lines of the log.
class JavaBridge : public Service {
 public:
  /// The engine's player class, whose static `currentActivity` is the game's activity.
  static constexpr std::string_view kPlayerClass = "com.korvane.farebox.engine.GamePlayer";

  JavaBridge(Log& log, const std::optional<std::filesystem::path>& dataDir);

  /// The class of that name, or null when the app has none.
  std::shared_ptr<JavaHost> findClass(std::string_view name) const;
  /// Takes a class out, as an app built without it (tests of the game's failure handling).
  void removeClass(std::string_view name);

  /// Test mode: from now on the Java side reports these figures exactly.
  void scriptMemory(const MemoryReading& figures) { memory_->script(figures); }

  /// The calls made on the maker's classes, oldest first.
  const JavaCallRecord& makerCalls() const { return *record_; }

  /// An error line for a call the Java side could not answer.
  void report(const std::string& problem);

 private:
  void add(std::shared_ptr<JavaHost> host);

  Log& log_;
  std::shared_ptr<HostMemory> memory_;
  std::shared_ptr<JavaCallRecord> record_;
  std::map<std::string, std::shared_ptr<JavaHost>, std::less<>> classes_;
};

}  // namespace fb
