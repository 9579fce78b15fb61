#pragma once

#include "sdk/java/AndroidMemoryInfo.h"
#include "sdk/java/JavaHost.h"

namespace fb {

/// The class `android.app.ActivityManager$MemoryInfo`: `new MemoryInfo()` makes an empty record.
class AndroidMemoryInfoClass final : public JavaHost {
 public:
  std::string_view className() const override { return AndroidMemoryInfo::kClassName; }
  std::optional<JavaValue> construct(JavaArgs args) override;
};

}  // namespace fb
