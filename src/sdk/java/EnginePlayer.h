#pragma once

#include <memory>
#include <string_view>

#include "sdk/java/AndroidActivity.h"
#include "sdk/java/JavaBridge.h"
#include "sdk/java/JavaHost.h"

namespace fb {

/// The engine's player class on the Java side: its static field `currentActivity` is the
/// game's activity.
class EnginePlayer final : public JavaHost {
 public:
  explicit EnginePlayer(std::shared_ptr<HostMemory> memory)
      : currentActivity_(std::make_shared<AndroidActivity>(std::move(memory))) {}

  std::string_view className() const override { return JavaBridge::kPlayerClass; }
  std::optional<JavaValue> getStatic(std::string_view field) override;

 private:
  std::shared_ptr<AndroidActivity> currentActivity_;
};

}  // namespace fb
