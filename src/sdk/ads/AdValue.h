#pragma once

#include <cstdint>
#include <string>

namespace fb {

/// What an ad earned, as the ads SDK reports it: micro-units of a currency.
struct AdValue {
  std::int64_t value = 0;
  std::string currencyCode = "USD";
};

}  // namespace fb
