#include "sdk/java/JavaBridge.h"

#include "engine/Log.h"
#include "sdk/java/AndroidMemoryInfoClass.h"
#include "sdk/java/EnginePlayer.h"
#include "sdk/java/JavaRuntime.h"
#include "sdk/java/MakerInitializer.h"
#include "sdk/java/MakerPreferences.h"

namespace fb {

JavaBridge::JavaBridge(Log& log, const std::optional<std::filesystem::path>& dataDir)
    : log_(log),
      memory_(std::make_shared<HostMemory>(log)),
      record_(std::make_shared<JavaCallRecord>()) {
  std::optional<std::filesystem::path> prefsFile;
  if (dataDir) prefsFile = *dataDir / MakerPreferenceFile::kFileName;
  add(std::make_shared<JavaRuntime>(memory_));
  add(std::make_shared<EnginePlayer>(memory_));
  add(std::make_shared<AndroidMemoryInfoClass>());
  add(std::make_shared<MakerInitializer>(record_));
  add(std::make_shared<MakerPreferences>(record_, log, prefsFile));
}

void JavaBridge::add(std::shared_ptr<JavaHost> host) {
  std::string name(host->className());
  classes_.emplace(std::move(name), std::move(host));
}

std::shared_ptr<JavaHost> JavaBridge::findClass(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

void JavaBridge::removeClass(std::string_view name) {
  auto it = classes_.find(name);
  if (it != classes_.end()) classes_.erase(it);
}

void JavaBridge::report(const std::string& problem) {
  log_.error("Java: " + problem);
}

}  // namespace fb
