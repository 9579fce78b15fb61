/*
 * Keeps one constant set of log lines for each of three kinds of full-screen ad and picks the set
 * by format. The sets have static storage, so a reference from `of` stays valid for the whole run.
 * Only the paid line has marks to fill, and that happens in a copy.
 */
#include "ads/AdSlotTexts.h"

namespace fb {

namespace {
constexpr AdSlotTexts kInterstitial{
    "Interstitial ad paid {0} {1}.",
    "Interstitial ad recorded an impression.",
    "Interstitial ad was clicked.",
    "Interstitial ad full screen content opened.",
    "Interstitial ad full screen content closed.",
    "Interstitial ad failed to open full screen content with error : ",
};
constexpr AdSlotTexts kRewarded{
    "Rewarded ad paid {0} {1}.",
    "Rewarded ad recorded an impression.",
    "Rewarded ad was clicked.",
    "Rewarded ad full screen content opened.",
    "Rewarded ad full screen content closed.",
    "Rewarded ad failed to open full screen content with error : ",
};
constexpr AdSlotTexts kRewardedInterstitial{
    "Rewarded interstitial ad paid {0} {1}.",
    "Rewarded interstitial ad recorded an impression.",
    "Rewarded interstitial ad was clicked.",
    "Rewarded interstitial ad full screen content opened.",
    "Rewarded interstitial ad full screen content closed.",
    "Rewarded interstitial ad failed to open full screen content with error : ",
};

// Replaces the first match only and leaves a text without the mark as it is: "paid {0} {1}." with
// "{0}" and "5" gives "paid 5 {1}.".
void fill(std::string& text, const std::string& slot, const std::string& value) {
  std::size_t at = text.find(slot);
  if (at != std::string::npos) text.replace(at, slot.size(), value);
}
}  // namespace

const AdSlotTexts& AdSlotTexts::of(AdFormat kind) {
  switch (kind) {
    case AdFormat::Rewarded:
      return kRewarded;
    case AdFormat::RewardedInterstitial:
      return kRewardedInterstitial;
    // A format without a set of its own gets the interstitial lines.
    default:
      return kInterstitial;
  }
}

std::string AdSlotTexts::paidLine(const AdValue& value) const {
  std::string line = paid;
  fill(line, "{0}", std::to_string(value.value));
  fill(line, "{1}", value.currencyCode);
  return line;
}

}  // namespace fb
