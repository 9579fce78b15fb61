#pragma once

#include <string>

namespace fb {

/// Why the consent module could not update the consent information or show its form.
struct FormError {
  int code = 0;
  std::string message;
};

}  // namespace fb
