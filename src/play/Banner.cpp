#include "play/Banner.h"

#include "ads/AdManager.h"
#include "play/GameManager.h"

namespace fb {

void Banner::onEnable() {
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  // Home, Restart and Next set `isbool`: an interstitial then would stand in the player's way.
  if (GameManager* level = GameManager::Instance()) isShowInterAd = !level->isbool;
  ads->ShowRectBanner();
  ads->ShowBanner();
  if (isShowInterAd) ads->ShowInterstitialAd();
}

void Banner::onDisable() {
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  ads->ShowBanner();
  ads->HideRectBanner();
}

}  // namespace fb
