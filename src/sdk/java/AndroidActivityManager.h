#pragma once

#include <memory>

#include "sdk/java/HostMemory.h"
#include "sdk/java/JavaHost.h"

namespace fb {

/// `android.app.ActivityManager`: `getMemoryInfo(record)` fills the record's `availMem` with the
/// available RAM of `HostMemory`.
class AndroidActivityManager final : public JavaHost {
 public:
  explicit AndroidActivityManager(std::shared_ptr<HostMemory> memory)
      : memory_(std::move(memory)) {}

  std::string_view className() const override { return "android.app.ActivityManager"; }
  std::optional<JavaValue> call(std::string_view method, JavaArgs args) override;

 private:
  std::shared_ptr<HostMemory> memory_;
};

}  // namespace fb
