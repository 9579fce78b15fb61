#include "frontend/MainMenuManager.h"

#include "ads/AdManager.h"
#include "engine/Engine.h"
#include "engine/Published.h"
#include "frontend/MenuSettings.h"
#include "progress/DataController.h"
#include "sdk/tween/PulseTween.h"

namespace fb {

ClassInfo MainMenuManager::describe() {
  return ClassInfo("MainMenuManager")
      .op("OnclickBtn", &MainMenuManager::OnclickBtn)
      .op("BackBTnClik", &MainMenuManager::BackBtnClick)
      .op("MainMenuBackBtnClick", &MainMenuManager::MainMenuBackBtnClick)
      .op("GetFreeCash", &MainMenuManager::GetFreeCash)
      .op("UnlockAllGamePressed", &MainMenuManager::UnlockAllGamePressed)
      .op("Get1000Coins", &MainMenuManager::Get1000Coins)
      .op("RateUs", &MainMenuManager::RateUs)
      .op("MoreGames", &MainMenuManager::MoreGames)
      .op("UTM", &MainMenuManager::UTM)
      .op("ShowBannerAd", &MainMenuManager::ShowBannerAd)
      .op("ActivateFakeLoading", &MainMenuManager::ActivateFakeLoading);
}

MainMenuManager* MainMenuManager::instance() {
  return published<MainMenuManager>().lookUp();
}

GameObject* MainMenuManager::panel(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= CanvasList.size()) return nullptr;
  return CanvasList[static_cast<std::size_t>(index)].get();
}

void MainMenuManager::onFirstFrame() {
  _canvas.emplace_back(panel(Root));
  showAdsCount();
  if (DataController::UnlockAllGame() == 10 && UnlockAllGameButton) {
    UnlockAllGameButton->setActive(false);
  }
  ShowBannerAd();
}

void MainMenuManager::showAdsCount() {
  if (AdsCountText) AdsCountText->text = std::to_string(DataController::UnlockAllGame()) + "/10";
}

void MainMenuManager::hideTop() {
  if (!_canvas.empty() && _canvas.back()) _canvas.back()->setActive(false);
}

// A panel index outside the list (a button wired to a panel the menu no longer has) opens the
// root panel, so the menu always keeps a visible panel.
void MainMenuManager::push(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= CanvasList.size()) {
    Engine::current().log().error("PanelIndex holds " + std::to_string(index) + ", outside the " +
                                  std::to_string(CanvasList.size()) + " panels: opening panel 0");
    index = Root;
  }
  GameObject* p = panel(index);
  if (!p) {
    Engine::current().log().error("the menu has no panel " + std::to_string(index));
    return;
  }
  _canvas.emplace_back(p);
  p->setActive(true);
}

void MainMenuManager::OnclickBtn(int PanelIndex) {
  hideTop();
  push(PanelIndex);
  if (PanelIndex == FreeCashOffers) openShopLadder();
}

// Only the offer the player has reached is open; the others wait their turn.
void MainMenuManager::openShopLadder() {
  for (const Ref<Button>& b : ShopButtons) {
    if (!b) continue;
    b->interactable = false;
    if (auto* pulse = b->gameObject().getComponent<PulseTween>()) pulse->pause();
  }
  int open = DataController::shopBtn();
  if (ShopButtons.empty()) return;
  if (open < 0 || static_cast<std::size_t>(open) >= ShopButtons.size()) {
    // A stored offer past the ladder would leave every offer shut for good.
    Engine::current().log().error("shopBtn holds " + std::to_string(open) + ", outside the " +
                                  std::to_string(ShopButtons.size()) + " offers: opening offer 0");
    open = 0;
    DataController::setShopBtn(open);
  }
  if (!ShopButtons[static_cast<std::size_t>(open)]) return;
  Button& offer = *ShopButtons[static_cast<std::size_t>(open)];
  offer.interactable = true;
  if (auto* pulse = offer.gameObject().getComponent<PulseTween>()) pulse->play();
}

// The root panel has no back button; a stray back there keeps it on screen.
void MainMenuManager::BackBtnClick() {
  if (_canvas.size() <= 1) return;
  if (_canvas.back() && _canvas.back()->name() == "Inventory") ActivateFakeLoading();
  hideTop();
  _canvas.pop_back();
  if (_canvas.back()) _canvas.back()->setActive(true);
}

void MainMenuManager::MainMenuBackBtnClick(int PanelIndex) {
  hideTop();
  push(PanelIndex);
}

void MainMenuManager::ActivateFakeLoading() {
  startSequence(FakeLoading());
}

Sequence MainMenuManager::FakeLoading() {
  Ref<GameObject> overlay(panel(Loading));
  if (overlay) overlay->setActive(true);
  startSequence(FillFakeLoadingBar(overlay));
  co_await seconds(kFakeLoadingSeconds);
  if (overlay) overlay->setActive(false);
}

// Frame by frame while the overlay shows, so that its bar fills as a loading bar does.
Sequence MainMenuManager::FillFakeLoadingBar(Ref<GameObject> overlay) {
  const double start = Engine::current().clock().time();
  while (overlay && overlay->activeSelf()) {
    double waited = Engine::current().clock().time() - start;
    if (Image* bar = FakeLoadingFill.get()) {
      bar->setFillAmount(static_cast<float>(waited / kFakeLoadingSeconds));
    }
    co_await next_frame();
  }
}

void MainMenuManager::GetFreeCash(int index) {
  static constexpr int kOffers[] = {500, 1000, 1500, 2000, 3000};
  if (index >= 1 && index <= 5) FreeCash = kOffers[index - 1];
  requestRewarded(isGetFreeCash);
}

void MainMenuManager::UnlockAllGamePressed() {
  requestRewarded(isUnlockAllGame);
}

void MainMenuManager::Get1000Coins() {
  requestRewarded(IsGet1000Coins);
}

// Without an ad service, or with no ad to show, an ad offer does nothing and sets no flag.
void MainMenuManager::requestRewarded(bool& flag) {
  if (AdManager* ads = AdManager::Instance()) ads->showRewardedFor(flag);
}

void MainMenuManager::ShowBannerAd() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowBanner();
}

void MainMenuManager::RateUs() {
  Device& device = Engine::current().device();
  device.openUrl(MenuSettings::current().storeListingPrefix + device.appIdentifier());
}

void MainMenuManager::MoreGames() {
  Engine::current().device().openUrl(MenuSettings::current().developerPage);
}

void MainMenuManager::UTM(const std::string& url) {
  Engine::current().device().openUrl(url);
}

}  // namespace fb
