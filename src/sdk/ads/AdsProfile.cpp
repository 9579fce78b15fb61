/*
 * Maps profiles to their words and back through one table, so both directions agree.
 */
#include "sdk/ads/AdsProfile.h"

#include <array>
#include <utility>

namespace fb {

namespace {
constexpr std::array<std::pair<const char*, AdsProfile>, 4> kProfiles{{
    {"fill", AdsProfile::Fill},
    {"nofill", AdsProfile::NoFill},
    {"flaky", AdsProfile::Flaky},
    {"off", AdsProfile::Off},
}};
}  // namespace

// The match is exact and case-sensitive: `Fill` gives nullopt.
std::optional<AdsProfile> parseAdsProfile(std::string_view word) {
  for (const auto& [name, profile] : kProfiles) {
    if (word == name) return profile;
  }
  return std::nullopt;
}

const char* toString(AdsProfile profile) {
  for (const auto& [name, p] : kProfiles) {
    if (p == profile) return name;
  }
  // Reached only for a value with no row in the table.
  return "?";
}

}  // namespace fb
