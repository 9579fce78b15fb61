#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/java/MemoryReading.h"

namespace fb {

/// The value of `--memory available=MB,heapmax=MB,heapused=MB`: the figures the Java side then
/// reports, in whole MiB, each given once, in any order. The heap's total is its maximum and its
/// free part what is not used, so used = total − free as the monitor computes it.
class MemoryFlag {
 public:
  static constexpr const char* kForm = "available=MB,heapmax=MB,heapused=MB";

  /// nullopt with `expected` set to what a good value looks like.
  static std::optional<MemoryReading> parse(std::string_view value, std::string& expected);
};

}  // namespace fb
