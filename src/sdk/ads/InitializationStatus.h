#pragma once

#include <string>
#include <vector>

namespace fb {

/// What the ads SDK reports once it is initialised: the ad sources it can serve from.
struct InitializationStatus {
  std::vector<std::string> readySources;
};

}  // namespace fb
