// What a closed rewarded ad pays, through the real scenes, the real service and the simulated
// SDK: every waiting offer of the scene's controllers, and nothing of a scene that is gone.

#include <gtest/gtest.h>

#include "ads/AdManager.h"
#include "frontend/InventoryController.h"
#include "frontend/MainMenuManager.h"
#include "physics/Collider.h"
#include "physics/ContactQueue.h"
#include "play/GameManager.h"
#include "play/route/PlayerBusBridge.h"
#include "progress/DataController.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/tween/PulseTween.h"
#include "store/PrefStore.h"
#include "support/GameFixture.h"
#include "ui/Button.h"

namespace fb {
namespace {

using Slot = AdManager::Slot;

// Shared steps for the menu and level tests. The controllers are looked up anew on each call,
// since a test may change scene and leave an earlier reference pointing at an object that is gone.
class Rewards : public test::GameFixture {
 protected:
  AdManager& ads() { return *AdManager::Instance(); }
  DataController& store() { return *DataController::instance(); }
  // Runs single frames until `done` holds or `limit` seconds of game time are used up. The
  // condition is tested before each frame, so nothing runs if it holds already, and once more at
  // the end, so a change made by the last frame still counts.
  bool runUntil(const std::function<bool()>& done, double limit) {
    for (int i = 0; i < static_cast<int>(limit / kDt) && !done(); ++i) frames(1);
    return done();
  }
  // Ads load over some frames, so a test that wants one on the screen calls this before it clicks.
  // Tests of an offer with no ad leave it out. It returns nothing because the ASSERT macros need a
  // void function.
  void waitForAds() {
    ASSERT_TRUE(runUntil(
        [this] { return std::string(ads().slotState(Slot::RewardedHf)) == "ready"; }, 5.0));
  }
  /// The viewer watches the ad on the screen to its end (`early`: closes it at once).
  void watch(bool early = false) {
    ASSERT_TRUE(ads().showingFullScreen()) << "no ad is showing";
    if (early) engine.service<AdsSdk>().closeFullScreenAd();
    // Both ways of closing go on through frames until the service itself reports the screen free,
    // so the checks after watch() see what closing the ad has paid.
    ASSERT_TRUE(runUntil([this] { return !ads().showingFullScreen(); }, 10.0));
  }
  void click(const std::string& name) { ASSERT_TRUE(clickObject(object(name))) << name; }
  // Stands in for driving the bus into the volume: the trigger is put straight into the contact
  // queue, and the frame after it lets the game answer, for example by opening a panel.
  void enter(const std::string& volume) {
    engine.service<ContactQueue>().forceTrigger(bus(), *object(volume).getComponent<Collider>());
    frames(1);
  }
};

class MenuRewards : public Rewards {
 protected:
  void SetUp() override {
    startScene("MainMenu");
    frames(1);
  }
  MainMenuManager& menu() { return *MainMenuManager::instance(); }
  // The offers as "index:interactable,pulsing".
  std::vector<std::string> ladder() {
    // An offer that is neither open nor pulsing is left out, so a result of just "0:open:pulsing"
    // also says that the other offers are closed and still.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < menu().ShopButtons.size(); ++i) {
      Button& b = *menu().ShopButtons[i];
      // Each shop button must carry a PulseTween, as the pointer is used unchecked.
      bool pulsing = b.gameObject().getComponent<PulseTween>()->isPlaying();
      if (b.interactable || pulsing) {
        out.push_back(std::to_string(i) + (b.interactable ? ":open" : "") +
                      (pulsing ? ":pulsing" : ""));
      }
    }
    return out;
  }
  // Bus `bus` browsed in the garage and asked for by a video, its ad on the screen.
  InventoryController& askForBusByAd(int bus) {
    menu().OnclickBtn(MainMenuManager::Garage);
    InventoryController& garage = *InventoryController::instance();
    garage.Display();
    // The argument is a step from the bus on show, not a bus number. A fresh save starts on bus 0,
    // so a step of 3 lands on bus 3.
    garage.SelectInventoryItem(bus);
    // Comes before the purchase: with no ad loaded, none would come up for the test to watch.
    waitForAds();
    garage.BuyInventoryItem("ad");
    return garage;
  }
};

TEST_F(MenuRewards, AnOfferWithNoAdToShowWaitsForNothingAndALaterAdPaysOnlyItsOwn) {
  int coins = store().coins();
  // Asked for before any ad has loaded. Had this request left its flag raised, the ad for the 1000
  // coins below would pay the free cash too and move the shop counter off 0.
  menu().GetFreeCash(3);
  EXPECT_FALSE(ads().showingFullScreen()) << "nothing has loaded yet";
  EXPECT_FALSE(menu().isGetFreeCash) << "no ad was shown for it";
  waitForAds();
  menu().Get1000Coins();
  EXPECT_TRUE(menu().IsGet1000Coins);
  watch(/*early=*/true);  // closed at once, and still paid
  EXPECT_FALSE(menu().IsGet1000Coins);
  EXPECT_EQ(store().coins(), coins + 1000);
  EXPECT_EQ(text("GameCashText"), std::to_string(coins + 1000));
  EXPECT_EQ(DataController::shopBtn(), 0) << "the free cash was never paid";
  // Waiting for the next ad to load also gives a second payment some frames in which to show up
  // before the coins are read again.
  EXPECT_TRUE(
      runUntil([this] { return std::string(ads().slotState(Slot::RewardedHf)) == "ready"; }, 2.0));
  EXPECT_EQ(store().coins(), coins + 1000) << "paid once";
}

TEST_F(MenuRewards, TheFreeCashLadderGoesBackToTheFirstOfferAfterTheLast) {
  // With the counter at 4 the fifth and last offer is due. Paying it takes the counter to 0, not
  // to 5.
  DataController::setShopBtn(4);
  waitForAds();
  menu().GetFreeCash(5);
  watch();
  EXPECT_EQ(DataController::shopBtn(), 0);
  EXPECT_EQ(ladder(), std::vector<std::string>{"0:open:pulsing"});
}

// One row of the ten-ad count: the ads counted before the test, the text expected after one more,
// and whether that one unlocks the game.
struct UnlockCase {
  int before;
  const char* counter;
  bool unlocks;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of UnlockCase. A
// failing case is then named in words and not as raw bytes.
void PrintTo(const UnlockCase& u, std::ostream* os) {
  *os << u.before << " ads watched before, shows " << u.counter
      << (u.unlocks ? ", unlocks" : ", unlocks nothing");
}

class TenAdUnlock : public MenuRewards, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(TenAdUnlock, CountsEachAdAndUnlocksTwoModesAndEveryBusAtTheTenth) {
  const UnlockCase& u = GetParam();
  DataController::setUnlockAllGame(u.before);
  // Mode 2 is neither of the two modes unlocked, so the selection moving to 1 can come only from
  // the unlock.
  DataController::setLastSelectedGameMode(2);
  waitForAds();
  menu().UnlockAllGamePressed();
  watch();
  EXPECT_EQ(DataController::UnlockAllGame(), u.before + 1);
  EXPECT_EQ(text("AdsCountText"), u.counter);
  for (int mode : {0, 1}) {
    // The first and the tenth level stand for the whole range. The keys checked are of the form
    // "M0levelUnlocked9".
    for (int level : {0, 9}) {
      std::string key = "M" + std::to_string(mode) + "levelUnlocked" + std::to_string(level);
      EXPECT_EQ(engine.service<PrefStore>().hasKey(key), u.unlocks) << key;
    }
  }
  // Level keys are written under the selected mode, so the unlock has to select modes 0 and 1 in
  // turn. A key under M2 would mean it wrote before it switched.
  EXPECT_FALSE(engine.service<PrefStore>().hasKey("M2levelUnlocked0"));
  EXPECT_EQ(store().GetUnlockInventoryItem(5), u.unlocks);
  EXPECT_EQ(active("UnlockAllGameButton"), !u.unlocks);
  EXPECT_EQ(DataController::lastSelectedGameMode(), u.unlocks ? 1 : 2)
      << "the unlock walks the modes and stays on the last";
}

// One count well below the tenth ad, one that reaches it and one past it. 9 + 1 = 10 unlocks; 10 +
// 1 = 11 does not, so the unlock belongs to the tenth ad alone and is not repeated by later ones.
INSTANTIATE_TEST_SUITE_P(Counts, TenAdUnlock,
                         ::testing::Values(UnlockCase{0, "1/10", false},
                                           UnlockCase{9, "10/10", true},
                                           UnlockCase{10, "11/10", false}),
                         [](const auto& test) {
                           // Test names may hold only letters, digits and underscores and must
                           // differ within the suite: From0, From9, From10.
                           return "From" + std::to_string(test.param.before);
                         });

// The ad does the whole purchase: the bus is owned, becomes the selected one, and the buying
// buttons give way to Next.
TEST_F(MenuRewards, AnAdBuysTheBusBeingBrowsedWhenItCloses) {
  InventoryController& garage = askForBusByAd(3);
  EXPECT_TRUE(garage.isBuyVehicle);
  watch();
  EXPECT_FALSE(garage.isBuyVehicle);
  EXPECT_TRUE(store().GetUnlockInventoryItem(3));
  EXPECT_EQ(DataController::lastSelectedInventoryItem(), 3);
  EXPECT_FALSE(active("Buy"));
  EXPECT_FALSE(active("WatchVideo"));
  EXPECT_TRUE(active("Next"));
}

TEST_F(MenuRewards, TheGarageAdBuysOnlyTheBusItWasShownFor) {
  InventoryController& garage = askForBusByAd(3);
  ASSERT_TRUE(garage.isBuyVehicle);
  // A step again: 3 + 1 puts bus 4 on show, which is why bus 4 is checked below. Browsing on drops
  // the pending purchase, so the closing ad finds nothing to buy.
  garage.SelectInventoryItem(1);  // browsed on while the ad plays
  EXPECT_FALSE(garage.isBuyVehicle);
  watch();
  EXPECT_FALSE(store().GetUnlockInventoryItem(3));
  EXPECT_FALSE(store().GetUnlockInventoryItem(4)) << "not the bus on show when the ad closed";
}

TEST_F(MenuRewards, AnOfferLeftWaitingInTheMenuIsGoneWithItAndTheLevelPaysOnlyItsOwn) {
  menu().GetFreeCash(1);  // no ad ready yet: it waits
  // Read before the scene changes. The toll is paid by the ad and takes no coins, so any
  // difference at the end would have to come from the menu's offer.
  int coins = store().coins();
  start(0, 0, 0);
  frames(2);
  waitForAds();
  enter("TollPlaza1");
  click("TollVideoAdButton");
  watch();
  EXPECT_FALSE(active("TollPanel"));
  EXPECT_EQ(store().coins(), coins) << "the menu's free cash went with the menu";
}

// Starts in a level with a rewarded ad already loaded, so each test can click a video button at
// once.
class LevelRewards : public Rewards {
 protected:
  void SetUp() override {
    start(0, 0, 0);
    frames(2);
    waitForAds();
  }
  GameManager& gm() { return *GameManager::Instance(); }
};

// The level's video offers, and the two ways a player leaves one: with coins, or declining it.
struct LevelOffer {
  const char* name;
  const char* volume;  // opens the offer, or nullptr: the panel is opened by hand
  const char* panel;
  const char* videoButton;
  const char* leaveButton;
  // A pointer to the flag in GameManager that the offer raises while its ad plays, so that one
  // test body can serve all the offers.
  bool GameManager::*pending;
};

// The volume goes through PrintToString because it may be null, and streaming a null character
// pointer is undefined.
void PrintTo(const LevelOffer& o, std::ostream* os) {
  *os << o.name << ": " << ::testing::PrintToString(o.volume) << " opens " << o.panel << ", "
      << o.videoButton << " then " << o.leaveButton;
}

std::string offerName(const ::testing::TestParamInfo<LevelOffer>& info) {
  return info.param.name;
}

// The toll is listed twice, once for each way of leaving it; the others have one way each. The
// names become test names, so they must differ and hold no spaces.
const LevelOffer kLevelOffers[] = {
    {"TollByCoins", "TollPlaza1", "TollPanel", "TollVideoAdButton", "TollPayCashButton",
     &GameManager::isPayToll},
    {"TollDeclined", "TollPlaza1", "TollPanel", "TollVideoAdButton", "TollCrossButton",
     &GameManager::isPayToll},
    {"WashByCoins", "ServiceShopPark1", "ServicePanel", "ServiceVideoAdButton",
     "ServicePayCashButton", &GameManager::isPayService},
    {"RepairDeclined", "RepairTrigger1", "RepairPanel", "RepairVideoAdButton", "RepairCrossButton",
     &GameManager::isPayRepair},
    {"RestartByCoins", "CrashFromHill1", "CheckpointRestartPanel", "RestartVideoAdButton",
     "RestartPayCashButton", &GameManager::isRestartCheckpoint},
    {"BusDeclined", nullptr, "GetVehiclePopUp", "GetVehicleAdButton", "GetVehicleCloseButton",
     &GameManager::isBusReward},
};

// Does not build on LevelRewards, whose SetUp waits for an ad: the first test below needs the
// moment when none has loaded.
class StaleOffer : public Rewards, public ::testing::WithParamInterface<LevelOffer> {
 protected:
  void SetUp() override {
    start(0, 0, 0);
    frames(2);
    store().AddCoins(5000);  // enough for any of the services
  }
  GameManager& gm() { return *GameManager::Instance(); }
  // The member access binds tighter than the pointer-to-member operator, so this reads the flag
  // named by the parameter on the game manager.
  bool pending() { return gm().*GetParam().pending; }
  void open() {
    const LevelOffer& o = GetParam();
    if (o.volume) {
      enter(o.volume);
    } else {
      object(o.panel).setActive(true);
    }
    ASSERT_TRUE(active(o.panel));
  }
};

// A flag raised with no ad behind it would be paid by the next ad to close, whatever that ad was
// shown for. The panel has to stay open, or the player would be left without a way to settle the
// offer.
TEST_P(StaleOffer, WithNoAdToShowRaisesNoFlag) {
  open();
  click(GetParam().videoButton);
  EXPECT_FALSE(ads().showingFullScreen()) << "nothing has loaded yet";
  EXPECT_FALSE(pending()) << "no ad was shown for it";
  EXPECT_TRUE(active(GetParam().panel)) << "the player may still pay or decline";
}

TEST_P(StaleOffer, LeftWhileItsAdPlaysIsNotPaidWhenTheAdCloses) {
  waitForAds();
  open();
  click(GetParam().videoButton);
  ASSERT_TRUE(ads().showingFullScreen());
  EXPECT_TRUE(pending());
  // Leaving while the ad still plays must lower the flag at once, because the ad's closing pays
  // every offer whose flag is still up.
  click(GetParam().leaveButton);
  EXPECT_FALSE(pending());
  EXPECT_FALSE(active(GetParam().panel));
  // Read after leaving, since a leave button that pays with coins has taken its price by now. From
  // here on the closing ad must change nothing.
  int coins = store().coins();
  watch();
  EXPECT_FALSE(pending());
  EXPECT_EQ(store().coins(), coins);
}

INSTANTIATE_TEST_SUITE_P(Offers, StaleOffer, ::testing::ValuesIn(kLevelOffers), offerName);

TEST_F(LevelRewards, TheTollIsPaidAndItsOwnVolumeDisarmedWhateverWasEnteredSince) {
  int coins = store().coins();
  enter("TollPlaza1");
  click("TollVideoAdButton");
  EXPECT_TRUE(gm().isPayToll);
  // A second volume entered after the toll's. The payment must disarm the volume that opened the
  // toll, so TollPlaza1 loses its collider and Moveable1 keeps its own.
  enter("Moveable1");  // entered while the ad plays
  watch();
  EXPECT_FALSE(gm().isPayToll);
  EXPECT_FALSE(active("TollPanel"));
  EXPECT_FALSE(object("TollPlaza1").getComponent<Collider>()->enabled());
  EXPECT_TRUE(object("Moveable1").getComponent<Collider>()->enabled());
  EXPECT_TRUE(PlayerBusBridge::Instance()->TollPlazaAnimator->enabled()) << "the barrier opens";
  EXPECT_EQ(store().coins(), coins) << "no coins are taken";
}

struct PaidPlace {
  const char* volume;
  const char* button;
  const char* panel;
  const char* bar;  // shown while it works, or nullptr
};

void PrintTo(const PaidPlace& p, std::ostream* os) {
  *os << p.volume << " opens " << p.panel << ", " << p.button << " pays, "
      << ::testing::PrintToString(p.bar) << " shows";
}

// Takes its loaded ad from LevelRewards and adds only the parameter, so the fixture still has a
// single test base.
class PaidByAd : public LevelRewards, public ::testing::WithParamInterface<PaidPlace> {};

TEST_P(PaidByAd, DoesWhatTheCoinPaymentDoesWithoutTakingCoins) {
  const PaidPlace& p = GetParam();
  int coins = store().coins();
  enter(p.volume);
  ASSERT_TRUE(active(p.panel));
  click(p.button);
  watch();
  EXPECT_FALSE(active(p.panel));
  EXPECT_EQ(store().coins(), coins);
  // Washing and repairing take time and show a bar, with the driving controls faded out meanwhile.
  // The restart has no bar and is judged by where the bus ends up.
  if (p.bar) {
    EXPECT_TRUE(active(p.bar));
    EXPECT_EQ(gm().ControlButtons->alpha, 0.0f) << "the driving controls wait for the work";
  } else {
    const Transform& at = PlayerBusBridge::Instance()->lastCheckPointPosition->transform();
    // Put 5 m up, it has just started to fall onto its wheels.
    EXPECT_NEAR(glm::distance(bus().transform().position(), at.position() + glm::vec3(0, 5, 0)),
                0.0f, 0.05f)
        << "back above the restart point";
  }
}

INSTANTIATE_TEST_SUITE_P(Places, PaidByAd,
                         ::testing::Values(PaidPlace{"ServiceShopPark1", "ServiceVideoAdButton",
                                                     "ServicePanel", "WashingBar"},
                                           PaidPlace{"RepairTrigger1", "RepairVideoAdButton",
                                                     "RepairPanel", "RepairingBar"},
                                           PaidPlace{"CrashFromHill1", "RestartVideoAdButton",
                                                     "CheckpointRestartPanel", nullptr}),
                         [](const auto& test) { return std::string(test.param.button); });

TEST_F(LevelRewards, TheDoubleRewardPaysTheLevelRewardOnceMore) {
  int coins = store().coins();
  // Two ads follow one another: the interstitial of the win panel, which must be closed first, and
  // then the rewarded one behind the button. The win pays 300 and the rewarded ad 300 more, so 600
  // also shows that the interstitial paid nothing.
  gm().DisplayGameWin();
  frames(2);
  ASSERT_TRUE(ads().showingFullScreen()) << "the complete panel brings an interstitial";
  watch(/*early=*/true);
  click("FreeCoinsButton");
  watch();
  EXPECT_EQ(store().coins(), coins + 300 + 300);
  EXPECT_EQ(text("TotalReward"), "600");
  EXPECT_EQ(text("GameCash"), std::to_string(coins + 600));
  // The button goes dead once paid, so the same win cannot be doubled again.
  EXPECT_FALSE(object("FreeCoinsButton").getComponent<Button>()->interactable) << "once per win";
}

TEST_F(LevelRewards, TheBusRewardIsAlwaysBusFourAndSelectsIt) {
  // Starts from bus 2, so that ending on bus 4 can come only from the reward.
  DataController::setLastSelectedInventoryItem(2);
  object("GetVehiclePopUp").setActive(true);
  click("GetVehicleAdButton");
  watch();
  EXPECT_TRUE(store().GetUnlockInventoryItem(4));
  EXPECT_EQ(DataController::lastSelectedInventoryItem(), 4);
  EXPECT_FALSE(active("GetVehiclePopUp"));
}

TEST_F(LevelRewards, CompleteAsksForOneDispatchOnTheServicesNextFrame) {
  enter("TollPlaza1");
  gm().isPayToll = true;  // as an offer that learned of a finished ad elsewhere would leave it
  // No ad is shown here: setting Complete by hand is enough. On its next frame the service clears
  // the flag and pays what is waiting, here the toll, whose panel closes.
  ads().Complete = true;
  frames(1);
  EXPECT_FALSE(ads().Complete);
  EXPECT_FALSE(gm().isPayToll);
  EXPECT_FALSE(active("TollPanel"));
}

}  // namespace
}  // namespace fb
