/*
 * Asks for the standard banner on both enable and disable, while the rectangle banner follows the
 * panel's state.
 */
#include "ads/GameBanner.h"

#include "ads/AdManager.h"

namespace fb {

void GameBanner::onEnable() {
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  ads->ShowBanner();
  if (isGamePlay) ads->ShowRectBanner();
}

void GameBanner::onDisable() {
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  ads->ShowBanner();
  if (isGamePlay) ads->HideRectBanner();
}

}  // namespace fb
