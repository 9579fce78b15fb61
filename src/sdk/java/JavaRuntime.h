#pragma once

#include <memory>

#include "sdk/java/HostMemory.h"
#include "sdk/java/JavaHost.h"

namespace fb {

/// `java.lang.Runtime`: the class (static `getRuntime`) and its one runtime object, whose
/// `maxMemory`, `totalMemory` and `freeMemory` are the heap figures of `HostMemory`.
class JavaRuntime final : public JavaHost, public std::enable_shared_from_this<JavaRuntime> {
 public:
  explicit JavaRuntime(std::shared_ptr<HostMemory> memory) : memory_(std::move(memory)) {}

  std::string_view className() const override { return "java.lang.Runtime"; }
  std::optional<JavaValue> callStatic(std::string_view method, JavaArgs args) override;
  std::optional<JavaValue> call(std::string_view method, JavaArgs args) override;

 private:
  std::shared_ptr<HostMemory> memory_;
};

}  // namespace fb
