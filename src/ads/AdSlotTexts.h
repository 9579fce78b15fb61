#pragma once

#include <string>

#include "sdk/ads/AdFormat.h"
#include "sdk/ads/AdValue.h"

namespace fb {

/// The log lines of a kind of full-screen slot. Every slot of a kind writes the same lines, so
/// the log does not tell the tiers apart.
struct AdSlotTexts {
  const char* paid;  // "{0}" is the value, "{1}" the currency code
  const char* impression;
  const char* click;
  const char* opened;
  const char* closed;
  const char* failure;  // followed by the error's text, as an error line

  static const AdSlotTexts& of(AdFormat kind);
  std::string paidLine(const AdValue& value) const;
};

}  // namespace fb
