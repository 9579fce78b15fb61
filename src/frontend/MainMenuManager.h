#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace fb {

/// The main menu: a stack of full-screen panels of which the top one shows, the coin balance,
/// the menu's rewarded-ad offers, the store links and the fake loading overlay.
class MainMenuManager : public Behaviour<MainMenuManager> {
 public:
  /// Panel indices the menu logic addresses.
  enum Panel {
    Root = 0,
    LevelGrid = 2,
    Garage = 4,
    FreeCashOffers = 6,
    NotEnoughCoins = 7,
    Loading = 8
  };

  static ClassInfo describe();
  /// The published menu, or one found in the loaded scenes.
  static MainMenuManager* instance();

  std::vector<Ref<GameObject>> CanvasList;
  std::vector<Ref<GameObject>> _canvas;
  Ref<Text> GameCashText;
  /// The free-cash offer ladder: one button per offer, each with a pulse animation.
  std::vector<Ref<Button>> ShopButtons;
  Ref<GameObject> UnlockAllGameButton;
  Ref<Text> AdsCountText;
  /// The bar on the short loading screen (`Loading`), filled as its wait passes.
  Ref<Image> FakeLoadingFill;
  bool isGetFreeCash = false;
  int FreeCash = 0;
  bool isUnlockAllGame = false;
  bool IsGet1000Coins = false;

  void OnclickBtn(int PanelIndex);
  void BackBtnClick();
  void MainMenuBackBtnClick(int PanelIndex);
  void GetFreeCash(int index);
  void UnlockAllGamePressed();
  void Get1000Coins();
  void RateUs();
  void MoreGames();
  void UTM(const std::string& url);
  void ShowBannerAd();
  void ActivateFakeLoading();
  Sequence FakeLoading();
  static constexpr double kFakeLoadingSeconds = 3.0;

  /// Shows the stored count of the ten-ad unlock in AdsCountText ("5/10").
  void showAdsCount();
  /// The panel at `index` of CanvasList, or nullptr.
  GameObject* panel(int index) const;

  void onFirstFrame() override;

 private:
  Sequence FillFakeLoadingBar(Ref<GameObject> overlay);
  void push(int index);
  void hideTop();
  void openShopLadder();
  void requestRewarded(bool& flag);
};

}  // namespace fb
