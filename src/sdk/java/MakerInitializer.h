#pragma once

#include <memory>

#include "sdk/java/JavaCallRecord.h"
#include "sdk/java/JavaHost.h"

namespace fb {

/// The maker's `com.korvane.HostInitializer`: `getInstance(activity)` gives its one object, which
/// takes `CurrentLoadedScene`, `SetHandler`, `updateWaitTime`, `ReadyToClose` and
/// `CancelToClose`. What the maker's code does with them is theirs; here each call is recorded.
class MakerInitializer final : public JavaHost,
                               public std::enable_shared_from_this<MakerInitializer> {
 public:
  static constexpr std::string_view kClassName = "com.korvane.HostInitializer";

  explicit MakerInitializer(std::shared_ptr<JavaCallRecord> record) : record_(std::move(record)) {}

  std::string_view className() const override { return kClassName; }
  std::optional<JavaValue> callStatic(std::string_view method, JavaArgs args) override;
  std::optional<JavaValue> call(std::string_view method, JavaArgs args) override;

 private:
  static bool known(std::string_view method, JavaArgs args);

  std::shared_ptr<JavaCallRecord> record_;
};

}  // namespace fb
