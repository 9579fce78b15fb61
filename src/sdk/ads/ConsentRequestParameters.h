#pragma once

namespace fb {

/// What a consent-information update tells the consent module about the user.
struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

}  // namespace fb
