#pragma once

#include <memory>

#include "sdk/java/AndroidActivityManager.h"
#include "sdk/java/JavaHost.h"

namespace fb {

/// The game's activity: `getSystemService("activity")` is its activity manager; any other
/// service name gives null, as on a device without that service.
class AndroidActivity final : public JavaHost {
 public:
  explicit AndroidActivity(std::shared_ptr<HostMemory> memory)
      : activityManager_(std::make_shared<AndroidActivityManager>(std::move(memory))) {}

  std::string_view className() const override { return "com.korvane.farebox.GameActivity"; }
  std::string_view label() const override { return "activity"; }
  std::optional<JavaValue> call(std::string_view method, JavaArgs args) override;

 private:
  std::shared_ptr<AndroidActivityManager> activityManager_;
};

}  // namespace fb
