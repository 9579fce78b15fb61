#pragma once

#include <string>

namespace fb {

/// Why the ads SDK could not load or show an ad: a code, a message and the domain of the code.
struct AdError {
  static constexpr int kInternalError = 0;
  static constexpr int kInvalidRequest = 1;
  static constexpr int kNetworkError = 2;
  static constexpr int kNoFill = 3;
  static constexpr int kAdReused = 4;
  static constexpr int kAlreadyShowing = 5;
  static constexpr int kNotInitialised = 6;
  static constexpr const char* kDomain = "com.farebox.ads";

  int code = kInternalError;
  std::string message;
  std::string domain = kDomain;
};

}  // namespace fb
