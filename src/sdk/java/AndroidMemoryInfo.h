#pragma once

#include <cstdint>

#include "sdk/java/JavaHost.h"

namespace fb {

/// An `android.app.ActivityManager$MemoryInfo` record: `availMem` is what the activity manager's
/// last `getMemoryInfo` into it found.
class AndroidMemoryInfo final : public JavaHost {
 public:
  static constexpr std::string_view kClassName = "android.app.ActivityManager$MemoryInfo";

  std::string_view className() const override { return kClassName; }
  std::optional<JavaValue> get(std::string_view field) override;

  void fill(std::int64_t availMem) { availMem_ = availMem; }

 private:
  std::int64_t availMem_ = 0;
};

}  // namespace fb
