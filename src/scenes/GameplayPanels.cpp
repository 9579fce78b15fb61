/*
 * Builds the gameplay panels and fills them from tables: offers with two ways to pay, and flow
 * buttons that call one controller operation each. The panels are made first, in slot order,
 * because the later steps fetch them back from the controller by slot. Texts that change during
 * play are handed to the controller or to the ride watch, which must already sit on the
 * controller's object. What is built here is static layout and wiring; the operations themselves
 * belong to the controller.
 */
#include "scenes/GameplayPanels.h"

#include "ads/GameBanner.h"
#include "ads/RewardOffer.h"
#include "play/Banner.h"
#include "play/GameManager.h"
#include "play/RideWatch.h"

namespace fb {

namespace {
// Slot order of the gameplay panels; slot 5 is the scene's own (a tips panel).
constexpr const char* kPanelNames[GameManager::kSlots] = {
    "LevelCompletePanel",    "LevelFailedPanel", "PausePanel",           "TollPanel",
    "LevelStartPanel",       "TipsPanel",        "CheckpointSavedPanel", "NotEnoughCoinsPanel",
    "ServicePanel",          "RepairPanel",      "CrashNoticePanel",     "GettingReadyPanel",
    "CheckpointRestartPanel"};

// What a panel that offers a paid service holds: its price, the two ways to pay and, where the
// player may decline, a cross button; `pending` is the flag its rewarded video waits on.
struct Offer {
  int slot;
  const char* title;
  // Goes in front of the button names, which keeps them apart between panels: "Toll" gives
  // TollPayCashButton, TollVideoAdButton and TollCrossButton.
  const char* prefix;
  const char* payByCash;
  const char* payByAd;
  bool declinable;
  // A pointer to a member, so the compiler checks it, unlike the operations named by strings
  // above.
  bool GameManager::*pending;
};
// The coin amounts in the titles are words for the player; no number goes from here to the payment
// operations. A price changed there must be changed here too.
constexpr Offer kOffers[] = {
    {GameManager::TollPanel, "Toll Plaza: 500 coins", "Toll", "PayTollByCash", "PayTollByVideoAd",
     true, &GameManager::isPayToll},
    {GameManager::ServicePanel, "Bus Wash: 1000 coins", "Service", "PayServiceByCash",
     "PayServiceByVideoAd", true, &GameManager::isPayService},
    {GameManager::RepairPanel, "Repair Shop: 1000 coins", "Repair", "PayReapirByCash",
     "PayReapirByVideoAd", true, &GameManager::isPayRepair},
    // The bus stands frozen below the hill: only a restart takes it on.
    {GameManager::CheckpointRestartPanel, "Restart at the checkpoint", "Restart",
     "PayToRestartCheckPoint", "WatchVideoToRestartCheckpoint", false,
     &GameManager::isRestartCheckpoint},
};

struct FlowButton {
  int slot;
  const char* name;
  const char* caption;
  const char* operation;
};
// Captions and operations repeat between panels but object names do not: Home is
// CompleteHomeButton, FailedHomeButton and PauseHomeButton.
constexpr FlowButton kFlowButtons[] = {
    {GameManager::LevelCompletePanel, "CompleteHomeButton", "Home", "Home"},
    {GameManager::LevelCompletePanel, "NextButton", "Next", "Next"},
    {GameManager::LevelFailedPanel, "FailedHomeButton", "Home", "Home"},
    {GameManager::LevelFailedPanel, "FailedRestartButton", "Restart", "Restart"},
    {GameManager::PausePanel, "ResumeButton", "Resume", "Resume"},
    {GameManager::PausePanel, "PauseHomeButton", "Home", "Home"},
    {GameManager::PausePanel, "PauseRestartButton", "Restart", "Restart"},
};

}  // namespace

// Gives a panel its backdrop and a centred 720 by 480 box. The vehicle offer uses it too, so a
// change here reaches beyond the slots.
void GameplayPanels::card(GameObject& panel) {
  panel.addComponent<Image>();
  SceneKit::layout(panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 480.0f});
}

void GameplayPanels::build(SceneKit& kit, GameManager& gm, GameObject& canvas) {
  // A panel's place in the list is its slot, so the names must keep the order of the controller's
  // slot constants. A name moved in the table would put the wrong contents on a panel.
  for (const char* name : kPanelNames) {
    GameObject& panel = kit.panel(name, &canvas);
    card(panel);
    gm._GamePlayCanvas.emplace_back(&panel);
  }
  // The panels are dereferenced without a null test from here on, which holds because the loop
  // above has filled the slots.
  buildLevelComplete(kit, gm, *gm.panel(GameManager::LevelCompletePanel));
  buildGettingReady(kit, gm, *gm.panel(GameManager::GettingReadyPanel));
  buildOffers(kit, gm);
  buildFlowButtons(kit, gm);
  kit.button(kWatchReplayButtons[0], gm.panel(GameManager::LevelCompletePanel), "Watch replay");
  kit.button(kWatchReplayButtons[1], gm.panel(GameManager::LevelFailedPanel), "Watch replay");
  // Banners where the player stops: an interstitial too when a level ends, the rectangle banner
  // too while paused.
  gm.panel(GameManager::LevelCompletePanel)->addComponent<Banner>().isShowInterAd = true;
  gm.panel(GameManager::LevelFailedPanel)->addComponent<Banner>().isShowInterAd = true;
  gm.panel(GameManager::PausePanel)->addComponent<GameBanner>().isGamePlay = true;

  GameObject& start = *gm.panel(GameManager::LevelStartPanel);
  kit.text("Title", &start, "Ready to drive?");
  // This button is only set to close the card; no controller operation is bound to it here.
  // FirstHintsBuilder later adds the how-to-drive lines to the same panel.
  SceneKit::closesOnClick(kit.button("LetsGoButton", &start, "Let's go"), start);
  kit.text("Title", gm.panel(GameManager::LevelFailedPanel), "Level Failed");
  kit.text("Title", gm.panel(GameManager::PausePanel), "Paused");
  kit.text("Title", gm.panel(GameManager::CheckpointSavedPanel), "Checkpoint Saved");
  kit.text("Title", gm.panel(GameManager::NotEnoughCoinsPanel), "Not Enough Coins");
  kit.text("Title", gm.panel(GameManager::CrashNoticePanel), "Crashed!");
}

void GameplayPanels::buildLevelComplete(SceneKit& kit, GameManager& gm, GameObject& panel) {
  kit.text("Title", &panel, "Level Complete");
  buildRating(kit, gm, panel);
  // Each number beside what it counts, a row each (data/ui/gameplay.json places them).
  kit.text("RewardLabel", &panel, "Reward");
  gm.LevelReward = &kit.text("LevelReward", &panel, "0");
  kit.text("TotalLabel", &panel, "Total");
  gm.TotalReward = &kit.text("TotalReward", &panel, "0");
  // Made without a caption: doubleRewardText below is its wording, kept in a field so that the
  // controller can change it.
  Button& freeCoins = kit.button("FreeCoinsButton", &panel);
  freeCoins.onClick.bind(gm, "GetFreeCoins");
  // The offer belongs to the whole panel, not to the button, and IsGetFreeCoins is the flag its
  // video waits on.
  RewardOffer::on(panel, gm, &GameManager::IsGetFreeCoins);
  gm.FreeCoinsButton = &freeCoins.gameObject();
  gm.doubleRewardText = &kit.text("doubleRewardText", &freeCoins.gameObject(), "Get 2x");
}

// The run's stars, then a row for each measure: what it asks, the run's figure, its star.
void GameplayPanels::buildRating(SceneKit& kit, GameManager& gm, GameObject& panel) {
  // DrivingScene adds the ride watch before the interface is built. Added afterwards, it would not
  // be found here and its text fields would stay unset.
  RideWatch* watch = gm.getComponent<RideWatch>();
  Text& stars = kit.text("StarsText", &panel, "1 / 3 stars");
  kit.text("StarsRule", &panel, "A star for each goal met; finishing earns one at least");
  kit.text("TimeLabel", &panel, "On time");
  Text& time = kit.text("TimeFigure", &panel, "0:00");
  Text& timeStar = kit.text("TimeStar", &panel, "");
  kit.text("ComfortLabel", &panel, "Smooth ride");
  Text& comfort = kit.text("ComfortFigure", &panel, "no harsh moments");
  Text& comfortStar = kit.text("ComfortStar", &panel, "");
  kit.text("CrashLabel", &panel, "Crashes");
  // Set before the test for a ride watch, so the controller has its crash count either way.
  gm.TotalCrash = &kit.text("TotalCrash", &panel, "0");
  Text& crashStar = kit.text("CrashStar", &panel, "");
  // Without a ride watch the rows are still on the panel, showing their starting texts.
  if (!watch) return;
  watch->StarsText = &stars;
  watch->TimeFigure = &time;
  watch->TimeStar = &timeStar;
  watch->ComfortFigure = &comfort;
  watch->ComfortStar = &comfortStar;
  // The controller and the ride watch share this one text, so what either writes replaces what the
  // other wrote.
  watch->CrashFigure = gm.TotalCrash;
  watch->CrashStar = &crashStar;
}

void GameplayPanels::buildGettingReady(SceneKit& kit, GameManager& gm, GameObject& panel) {
  gm.StartText = &kit.text("StartText", &panel, "Passengers are Ready");
  gm.RemainingTimeText = &kit.text("RemaingTimeText", &panel, "Passengers Ready in 5");
  Button& start = kit.button("StartButtton", &panel, "Start");
  // The string must match the controller's operation letter for letter, as must the field names'
  // texts in the tables above.
  start.onClick.bind(gm, "GetttingReadyStartClick");
  gm.StartButton = &start.gameObject();
}

void GameplayPanels::buildOffers(SceneKit& kit, GameManager& gm) {
  for (const Offer& offer : kOffers) {
    GameObject& panel = *gm.panel(offer.slot);
    // A std::string, because two character pointers cannot be joined with +.
    std::string prefix = offer.prefix;
    kit.text("Title", &panel, offer.title);
    kit.button(prefix + "PayCashButton", &panel, "Pay").onClick.bind(gm, offer.payByCash);
    kit.button(prefix + "VideoAdButton", &panel, "Watch Ad").onClick.bind(gm, offer.payByAd);
    // Ties the panel to the flag of its own offer, so a video watched for the toll is not taken
    // for a wash.
    RewardOffer::on(panel, gm, offer.pending);
    // The checkpoint restart stops here and gets no cross, leaving the player its two ways to pay.
    if (!offer.declinable) continue;
    Button& cross = kit.button(prefix + "CrossButton", &panel, "X");
    // The cross does two things: it calls the controller's operation and it closes the panel it
    // sits on.
    cross.onClick.bind(gm, "PopUpCrossButton");
    SceneKit::closesOnClick(cross, panel);
  }
}

void GameplayPanels::buildFlowButtons(SceneKit& kit, GameManager& gm) {
  for (const FlowButton& flow : kFlowButtons) {
    // One table row makes one button, so a new one needs a row and a controller operation, with no
    // change to this loop.
    kit.button(flow.name, gm.panel(flow.slot), flow.caption).onClick.bind(gm, flow.operation);
  }
}

}  // namespace fb
