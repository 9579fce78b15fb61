#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/ads/AdsProfile.h"

namespace fb {

/// The ad settings of the game (the content's ads file): the sixteen ad unit ids by the name of
/// the ad service's field, the debug lines, the simulated network's profile and its house ads.
struct AdSettings {
  std::map<std::string, std::string> unitIds;
  bool showDebugs = false;
  AdsProfile network = AdsProfile::Fill;
  /// Seconds between two interstitials, by network profile; a profile not listed has no cap.
  std::map<AdsProfile, double> interstitialCap;
  std::vector<std::string> houseAds;
};

}  // namespace fb
