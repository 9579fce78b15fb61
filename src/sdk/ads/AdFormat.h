#pragma once

namespace fb {

/// The kinds of ad the ads SDK serves.
enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner };

}  // namespace fb
