/*
 * Passes ad requests on to the AdManager that Instance() gives, asking for it again on each call
 * and keeping no pointer; when there is none, the request is dropped without a word.
 */
#include "ads/AdCallManager.h"

#include "ads/AdManager.h"

namespace fb {

ClassInfo AdCallManager::describe() {
  return ClassInfo("AdCallManager")
      .op("AdInterstitial", &AdCallManager::AdInterstitial)
      .op("AdBanner", &AdCallManager::AdBanner)
      .op("AdHideBanner", &AdCallManager::AdHideBanner);
}

void AdCallManager::AdInterstitial() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd();
}

void AdCallManager::AdBanner() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowBanner();
}

void AdCallManager::AdHideBanner() {
  if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
}

}  // namespace fb
