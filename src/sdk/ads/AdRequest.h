#pragma once

#include <string>
#include <vector>

namespace fb {

/// What a load asks of the ad network. Keywords are its only option; the game sends none.
struct AdRequest {
  std::vector<std::string> keywords;
};

}  // namespace fb
