#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/AdError.h"
#include "sdk/ads/AdFormat.h"
#include "sdk/ads/AdValue.h"
#include "sdk/ads/AdsProfile.h"
#include "sdk/ads/ResponseInfo.h"

namespace fb {

/// The local, simulated ad network the ads SDK serves from: house ads for the game's own modes
/// and buses. Its profile decides every answer; the mixed profile draws from its own seeded
/// random numbers, and it is asked in the SDK thread's deterministic order, so one seed gives
/// one run. Used on the SDK thread only.
class AdNetwork {
 public:
  struct LoadAnswer {
    double after = 0.0;  // unscaled seconds from the request to the answer
    std::optional<AdError> error;
    ResponseInfo response;
  };
  struct ShowPlan {
    std::optional<AdError> error;  // the ad fails to open
    double length = 0.0;           // how long the ad runs
    double closedAfter = 0.0;      // when the viewer closes it: before `length` is an early close
    bool clicked = false;
    AdValue paid;
    double cappedFor = 0.0;  // from its opening, no other interstitial is shown for so long
  };

  static constexpr double kAnswerDelay = 0.5;
  static constexpr double kAdLength = 5.0;
  static constexpr const char* kSource = "Farebox house ads";

  explicit AdNetwork(std::uint64_t seed) : random_(seed ^ 0xad5ad5ad5ad5ad5ull) {}

  void setProfile(AdsProfile profile) { profile_ = profile; }
  /// Each profile's frequency cap: seconds after an interstitial opens during which the network
  /// serves no other. A profile without one has no cap.
  void setInterstitialCaps(std::map<AdsProfile, double> caps) { caps_ = std::move(caps); }
  void setHouseAds(std::vector<std::string> creatives) { houseAds_ = std::move(creatives); }
  /// Whether the SDK's initialisation completes.
  bool initialises() const { return profile_ != AdsProfile::Off; }
  LoadAnswer load(const std::string& unitId, AdFormat format, bool sdkReady);
  ShowPlan show(AdFormat format);
  AdValue paid(AdFormat format) const;

  /// The network's unit-id form: "fbx-pub-", 16 hexadecimal digits, "/", 10 decimal digits.
  static bool isUnitId(std::string_view id);
  static constexpr const char* kUnitIdForm = "fbx-pub-XXXXXXXXXXXXXXXX/NNNNNNNNNN";

 private:
  double uniform(double low, double high);
  bool chance(double p) { return uniform(0.0, 1.0) < p; }
  std::optional<AdError> loadError(const std::string& unitId, bool sdkReady);
  ResponseInfo nextResponse();

  std::mt19937_64 random_;
  AdsProfile profile_ = AdsProfile::Fill;
  std::vector<std::string> houseAds_;
  std::map<AdsProfile, double> caps_;
  std::uint64_t responses_ = 0;
};

}  // namespace fb
