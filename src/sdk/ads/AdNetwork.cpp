/*
 * Answers ad loads and shows from the current profile, without any real network. A load gets a
 * delay and then either an error or the next house ad; a show gets a plan that the caller plays
 * out. The flaky profile takes its delays, failures and viewer behaviour from one shared random
 * generator, so adding, dropping or reordering a draw changes every later answer of a seeded run.
 */
#include "sdk/ads/AdNetwork.h"

#include <cctype>

namespace fb {

namespace {
bool allOf(std::string_view text, int (*test)(int)) {
  for (char c : text) {
    // The ctype tests are undefined for negative values, which a plain `char` can hold.
    if (!test(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

AdError noFill() {
  return AdError{AdError::kNoFill, "No fill.", AdError::kDomain};
}
}  // namespace

bool AdNetwork::isUnitId(std::string_view id) {
  constexpr std::string_view prefix = "fbx-pub-";
  // The length, 8 + 16 + 1 + 10 = 35, is checked first, so the fixed offsets below stay in range.
  if (id.size() != prefix.size() + 16 + 1 + 10 || id.substr(0, prefix.size()) != prefix) {
    return false;
  }
  std::string_view publisher = id.substr(prefix.size(), 16);
  return allOf(publisher, isxdigit) && id[prefix.size() + 16] == '/' &&
         allOf(id.substr(prefix.size() + 17), isdigit);
}

double AdNetwork::uniform(double low, double high) {
  // From the raw bits, not a library distribution, so every standard library draws the same.
  double unit = static_cast<double>(random_() >> 11) * 0x1.0p-53;
  // `unit` holds the top 53 of the 64 bits, scaled to at least 0 and below 1.
  return low + (high - low) * unit;
}

std::optional<AdError> AdNetwork::loadError(const std::string& unitId, bool sdkReady) {
  if (!sdkReady) {
    return AdError{AdError::kNotInitialised, "The ads SDK is not initialised.", AdError::kDomain};
  }
  if (!isUnitId(unitId)) {
    return AdError{
        AdError::kInvalidRequest,
        "Invalid request: the ad unit id '" + unitId + "' is not of the form " + kUnitIdForm + ".",
        AdError::kDomain};
  }
  switch (profile_) {
    case AdsProfile::NoFill:
      return noFill();
    case AdsProfile::Flaky:
      // 35% of flaky loads fail, split evenly between no fill and a network error, 17.5% each.
      if (!chance(0.35)) return std::nullopt;
      if (chance(0.5)) return noFill();
      return AdError{AdError::kNetworkError, "Network error.", AdError::kDomain};
    default:
      return std::nullopt;
  }
}

ResponseInfo AdNetwork::nextResponse() {
  // Counts from 1, hence the `n - 1` below: with three house ads, responses 1 to 4 take creatives
  // 0, 1, 2 and 0.
  std::uint64_t n = ++responses_;
  std::string creative =
      houseAds_.empty() ? std::string("Farebox") : houseAds_[(n - 1) % houseAds_.size()];
  return ResponseInfo{"fbx-resp-" + std::to_string(n), kSource, std::move(creative)};
}

AdNetwork::LoadAnswer AdNetwork::load(const std::string& unitId, AdFormat /*format*/,
                                      bool sdkReady) {
  LoadAnswer answer;
  // Drawn before the error, so a flaky load uses up a delay even when its request is invalid.
  answer.after = profile_ == AdsProfile::Flaky ? uniform(0.1, 3.0) : kAnswerDelay;
  answer.error = loadError(unitId, sdkReady);
  if (!answer.error) answer.response = nextResponse();
  return answer;
}

AdValue AdNetwork::paid(AdFormat format) const {
  switch (format) {
    case AdFormat::Interstitial:
      return AdValue{4200, "USD"};
    case AdFormat::Rewarded:
      return AdValue{9500, "USD"};
    case AdFormat::RewardedInterstitial:
      return AdValue{7100, "USD"};
    case AdFormat::Banner:
      break;
  }
  return AdValue{350, "USD"};
}

AdNetwork::ShowPlan AdNetwork::show(AdFormat format) {
  ShowPlan plan;
  plan.length = kAdLength;
  plan.closedAfter = kAdLength;
  plan.paid = paid(format);
  // A missing entry leaves `cappedFor` at 0, which means no cap.
  if (auto cap = caps_.find(profile_); cap != caps_.end() && format == AdFormat::Interstitial)
    plan.cappedFor = cap->second;
  if (profile_ != AdsProfile::Flaky) return plan;
  if (chance(0.2)) {
    plan.error = AdError{AdError::kInternalError, "The ad could not be shown.", AdError::kDomain};
    return plan;
  }
  // One draw picks the viewer: below 0.35 closes after 0.5 to 4.5 seconds, above 0.8 after 5 to
  // 13, and between them at exactly 5.
  double viewer = uniform(0.0, 1.0);
  if (viewer < 0.35) {
    plan.closedAfter = uniform(0.5, kAdLength - 0.5);  // closed early
  } else if (viewer > 0.8) {
    plan.closedAfter = uniform(kAdLength, kAdLength + 8.0);  // left on the end card a while
  }
  plan.clicked = chance(0.15);
  return plan;
}

}  // namespace fb
