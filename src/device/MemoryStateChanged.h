#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "device/MemoryState.h"

namespace Korvane::Quality {

class MemoryStateChanged;

/// A function a listener can be made of (and not a listener itself, which is copied instead).
template <class F>
concept MemoryStateFunction = !std::same_as<std::remove_cvref_t<F>, MemoryStateChanged> &&
                              std::is_invocable_v<F&, MemoryState, std::int64_t>;

/// A listener of the memory monitor: called with the new state and the device's available RAM
/// in bytes. Each listener made from a function is one listener, and its copies are the same
/// one, so the copy that was added is the one to remove.
class MemoryStateChanged {
 public:
  using Handler = std::function<void(MemoryState _memoryState, std::int64_t avlRam)>;

  MemoryStateChanged() = default;
  template <MemoryStateFunction F>
  MemoryStateChanged(F handler)  // NOLINT: implicit, as a function is passed for a listener
      : handler_(std::make_shared<const Handler>(std::move(handler))) {}

  explicit operator bool() const { return handler_ != nullptr; }
  void operator()(MemoryState state, std::int64_t avlRam) const { (*handler_)(state, avlRam); }
  bool operator==(const MemoryStateChanged& other) const { return handler_ == other.handler_; }

 private:
  std::shared_ptr<const Handler> handler_;
};

}  // namespace Korvane::Quality
