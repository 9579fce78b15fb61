#pragma once

#include <optional>
#include <string_view>

namespace fb {

/// How the simulated ad network behaves (`--ads PROFILE`, or the ad settings).
enum class AdsProfile {
  Fill,    // every load succeeds after a short delay, every show opens, the viewer watches it all
  NoFill,  // every load fails with a no-fill error
  Flaky,   // a seeded mix of load failures, failures to open, early and late closes
  Off,     // the SDK's initialisation never completes
};

/// The profile a word names ("fill", "nofill", "flaky", "off"), if any.
std::optional<AdsProfile> parseAdsProfile(std::string_view word);
const char* toString(AdsProfile profile);
/// For error lines: the words `parseAdsProfile` accepts.
inline constexpr const char* kAdsProfileWords = "fill, nofill, flaky or off";

}  // namespace fb
