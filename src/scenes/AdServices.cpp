/*
 * Loads the ad settings from ads.json, passes the network profile, house ads and interstitial cap
 * to the SDK service, then creates the object that carries the ad manager, reward dispatch and
 * call manager.
 */
#include "scenes/AdServices.h"

#include "ads/AdCallManager.h"
#include "ads/AdManager.h"
#include "content/AdSettingsFile.h"
#include "content/GameContent.h"
#include "engine/Engine.h"
#include "rewards/RewardDispatch.h"
#include "sdk/ads/AdsSdk.h"

namespace fb {

void AdServices::build(World& world) {
  Engine& engine = Engine::current();
  AdSettings settings = AdSettingsFile::load(GameContent::defaultDir() / "ads.json", engine.log());
  engine.service<AdsSdk>().setProfile(settings.network);
  engine.service<AdsSdk>().setHouseAds(settings.houseAds);
  engine.service<AdsSdk>().setInterstitialCaps(settings.interstitialCap);
  GameObject& root = world.create("AdManager");
  AdManager& service = root.addComponent<AdManager>();
  // Each entry pairs a setting's name with a pointer to the AdManager member that receives the id.
  for (const AdManager::UnitIdSetting& s : AdManager::unitIdSettings()) {
    service.*s.field = settings.unitIds[s.name];
  }
  service.showDebugs = settings.showDebugs;
  root.addComponent<RewardDispatch>();
  root.addComponent<AdCallManager>();
}

}  // namespace fb
