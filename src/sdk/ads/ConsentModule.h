#pragma once

#include <functional>
#include <optional>

#include "sdk/ads/ConsentRequestParameters.h"
#include "sdk/ads/FormError.h"

namespace fb {

class SdkThread;

/// The ads SDK's user-consent module. Each step answers on the SDK's thread with an error or
/// none. The simulated user lives where no consent form is required, so none is ever shown.
class ConsentModule {
 public:
  using Done = std::function<void(std::optional<FormError>)>;
  static constexpr double kAnswerDelay = 0.1;

  explicit ConsentModule(SdkThread& thread) : thread_(thread) {}

  void update(const ConsentRequestParameters& parameters, Done done);
  void loadAndShowConsentFormIfRequired(Done done);

 private:
  void answer(Done done);

  SdkThread& thread_;
};

}  // namespace fb
