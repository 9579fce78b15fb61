/*
 * Checks what the player pays for during a run: the toll, the wash, the repair and the restart at
 * a checkpoint, with coins or by watching a video. The tests set an exact balance, open the panel
 * concerned, call the payment method of GameManager directly and then look at the coins, the
 * panels and the bus. The balance lives in the DataController singleton, and the toll to be opened
 * is remembered by the bus bridge. Prices are tested at the exact amount and one coin below it.
 */
#include <gtest/gtest.h>

#include "ads/AdManager.h"
#include "look/Animator.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "play/GameManager.h"
#include "play/route/PlayerBusBridge.h"
#include "progress/DataController.h"
#include "support/MiniLevel.h"
#include "ui/CanvasGroup.h"

namespace fb {
namespace {

class Payments : public test::MiniLevel {
 protected:
  void SetUp() override { start({1, 0}); }
  // Reaches the wanted balance by removing the difference, which is negative when the balance must
  // grow: going from 100 to 500 removes -400. This relies on RemoveCoins accepting negative
  // amounts.
  void setCoins(int coins) {
    DataController& store = *DataController::instance();
    store.RemoveCoins(store.coins() - coins);
  }
  int coins() { return DataController::instance()->coins(); }
  std::string cash() { return object("GameCash").getComponent<Text>()->text; }
  // A toll plaza the bus has entered: its barrier and its volume.
  Collider& enterToll() {
    // Sets up by hand what entering a toll leaves behind, without moving the bus or running
    // physics.
    GameObject& toll = engine.world().create("TollPlaza1");
    Animator& barrier = toll.addComponent<Animator>();
    // A disabled animator stands for a closed barrier, so the tests can read enabled() as
    // "opened".
    barrier.setEnabled(false);
    Collider& volume = toll.addComponent<Collider>();
    volume.isTrigger = true;
    bus().TollPlazaAnimator = &barrier;
    // The toll's volume is kept apart from the collider entered last, because the latter changes
    // as soon as the bus touches something else.
    bus().tollPlazaVolume = &volume;
    bus().colliderEnter = &volume;
    gm().panel(GameManager::TollPanel)->setActive(true);
    return volume;
  }
};

TEST_F(Payments, ATollWithTooFewCoinsShowsThePopUpForOneAndAHalfSeconds) {
  enterToll();
  // One coin short of the fare of 500. The payment must take nothing and leave the toll panel open
  // beneath the notice.
  setCoins(499);
  gm().PayTollByCash();
  EXPECT_EQ(coins(), 499);
  EXPECT_TRUE(object("NotEnoughCoinsPanel").activeSelf());
  EXPECT_TRUE(object("TollPanel").activeSelf());
  frames(90);  // through the frame 1.5 s after the payment was refused
  EXPECT_TRUE(object("NotEnoughCoinsPanel").activeSelf());
  frames(1);
  EXPECT_FALSE(object("NotEnoughCoinsPanel").activeSelf());
}

TEST_F(Payments, ATollPaidWithExactlyTheFareOpensTheBarrier) {
  Collider& volume = enterToll();
  // The exact fare is enough and may leave the balance at zero.
  setCoins(500);
  gm().PayTollByCash();
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(cash(), "0");
  EXPECT_TRUE(bus().TollPlazaAnimator->enabled());
  // The volume is switched off together with the panel, so the paid toll is disarmed.
  EXPECT_FALSE(volume.enabled());
  EXPECT_FALSE(object("TollPanel").activeSelf());
}

TEST_F(Payments, ACoinTakenBeforePayingLeavesTheTollToBeDisarmed) {
  Collider& toll = enterToll();
  Collider& coin = engine.world().create("Coin1").addComponent<Collider>();
  // The coin is now the collider entered last. A payment that disarmed that one would switch off
  // the coin and leave the toll armed.
  bus().colliderEnter = &coin;
  setCoins(600);
  gm().PayTollByCash();
  EXPECT_FALSE(toll.enabled());
  EXPECT_TRUE(coin.enabled());
}

// The toll's video button. The barrier holds the bus until the toll is paid, so a player short of
// coins with no video to watch is let through rather than held for good; otherwise the button
// asks for the ad as every offer does.
struct TollVideo {
  const char* what;
  int coins;
  bool videoReady;
  // Expected to open the barrier at once, with neither coins nor an ad.
  bool letThrough;
};

void PrintTo(const TollVideo& c, std::ostream* os) {
  *os << c.what << ": " << c.coins << " coins" << (c.videoReady ? ", a video ready" : "")
      << (c.letThrough ? ", let through" : ", held");
}

// Derives from Payments to reuse its toll and coin helpers for each parameter.
class TollVideoButton : public Payments, public ::testing::WithParamInterface<TollVideo> {};

TEST_P(TollVideoButton, LetsThroughOnlyAPlayerWhoCanPayNeitherWay) {
  const TollVideo& c = GetParam();
  Collider& volume = enterToll();
  setCoins(c.coins);
  AdManager& ads = *AdManager::Instance();
  if (c.videoReady) {
    // Gives the ad at most 1800 frames, which is 30 seconds, to load. The limit keeps the test
    // from hanging, and the assertion after it reports an ad that did not come.
    for (int i = 0; i < 30 * 60 && !ads.rewardedReady(); ++i) frames(1);
  }
  ASSERT_EQ(ads.rewardedReady(), c.videoReady);
  gm().PayTollByVideoAd();
  EXPECT_EQ(bus().TollPlazaAnimator->enabled(), c.letThrough);
  // Barrier, volume and panel must change together: either all three let the bus through or all
  // three still hold it.
  EXPECT_EQ(volume.enabled(), !c.letThrough);
  EXPECT_EQ(object("TollPanel").activeSelf(), !c.letThrough);
  // With a video ready the button starts it, and the toll stays shut while it is showing.
  EXPECT_EQ(ads.showingFullScreen(), c.videoReady);
  EXPECT_EQ(coins(), c.coins) << "no coins are taken";
  if (c.letThrough) {
    EXPECT_FALSE(gm().isPayToll) << "no ad is owed anything";
  }
}

// The rows at 499 and 500 coins differ by one coin: a player who can afford the fare is held even
// without a video, since paying with coins is still possible.
INSTANTIATE_TEST_SUITE_P(Cases, TollVideoButton,
                         ::testing::Values(TollVideo{"NoVideoAndTooFewCoins", 499, false, true},
                                           TollVideo{"NoVideoButCoinsEnough", 500, false, false},
                                           TollVideo{"AVideoAndNoCoins", 0, true, false}),
                         [](const ::testing::TestParamInfo<TollVideo>& param) {
                           return param.param.what;
                         });

// A missing service counts as having no video, so with no coins the player is let through just as
// when no ad is ready.
TEST_F(Payments, WithoutAnAdServiceTheTollLetsThroughAPlayerShortOfCoins) {
  engine.world().destroyNow(*engine.world().find("AdManager"));  // the one a launch makes
  enterToll();
  setCoins(0);
  gm().PayTollByVideoAd();
  EXPECT_TRUE(bus().TollPlazaAnimator->enabled());
  EXPECT_FALSE(object("TollPanel").activeSelf());
}

struct Service {
  const char* what;
  // A pointer to the payment method, called on the running GameManager, so that one test body
  // serves every service.
  void (GameManager::*pay)();
  const char* panel;
  // The progress bar the payment starts, or empty for a service without one.
  const char* bar;
  int price;
};

void PrintTo(const Service& s, std::ostream* os) {
  *os << s.what << ": " << s.panel << ", bar " << ::testing::PrintToString(s.bar) << ", " << s.price
      << " coins";
}

class PaidService : public Payments, public ::testing::WithParamInterface<Service> {};

TEST_P(PaidService, IsPaidWithCoinsOrRefused) {
  const Service s = GetParam();
  // All three panels are opened whichever service is tested; only the panel of the row itself is
  // checked afterwards.
  gm().panel(GameManager::ServicePanel)->setActive(true);
  gm().panel(GameManager::RepairPanel)->setActive(true);
  gm().panel(GameManager::CheckpointRestartPanel)->setActive(true);

  // First the refusal at one coin too few, then the payment at the exact price with the same panel
  // still open. The refused attempt must not spoil the second one.
  setCoins(s.price - 1);
  (gm().*s.pay)();
  EXPECT_EQ(coins(), s.price - 1) << s.what;
  EXPECT_TRUE(object(s.panel).activeSelf());
  EXPECT_TRUE(object("NotEnoughCoinsPanel").activeSelf());

  setCoins(s.price);
  (gm().*s.pay)();
  EXPECT_EQ(coins(), 0) << s.what;
  EXPECT_EQ(cash(), "0");
  EXPECT_FALSE(object(s.panel).activeSelf());
  // Tests the first character of the name, so the checks of the bar and the hidden controls are
  // skipped for an empty one.
  if (*s.bar) {
    EXPECT_TRUE(object(s.bar).activeSelf());
    EXPECT_EQ(gm().ControlButtons->alpha, 0.0f);
    EXPECT_FALSE(gm().ControlButtons->interactable);
  }
}

INSTANTIATE_TEST_SUITE_P(Services, PaidService,
                         ::testing::Values(Service{"wash", &GameManager::PayServiceByCash,
                                                   "ServicePanel", "WashingBar", 1000},
                                           Service{"repair", &GameManager::PayRepairByCash,
                                                   "RepairPanel", "RepairingBar", 1000},
                                           Service{"restart", &GameManager::PayToRestartCheckPoint,
                                                   "CheckpointRestartPanel", "", 1000}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST_F(Payments, ARestartPutsTheBusFiveUnitsAboveTheCheckpointFacingItsWay) {
  GameObject& checkpoint = engine.world().create("CheckPoint1");
  checkpoint.transform().setPositionAndRotation({12, 1, 40}, yawRotation(90));
  bus().lastCheckPointPosition = &checkpoint;
  // Freezes the bus first, so the last check proves that the restart turns physics back on.
  bus().DisablePhysics();
  setCoins(1000);
  gm().PayToRestartCheckPoint();
  const Transform& t = bus().transform();
  // The checkpoint lies at height 1, so the bus must appear at 1 + 5 = 6, with the other
  // coordinates and the yaw taken over unchanged.
  EXPECT_NEAR(glm::distance(t.position(), glm::vec3(12, 6, 40)), 0.0f, 1e-4f);
  EXPECT_NEAR(t.yawDegrees(), 90.0f, 1e-3f);
  EXPECT_TRUE(bus().gameObject().activeSelf());
  EXPECT_FALSE(bus().gameObject().getComponent<RigidBody>()->isKinematic);
}

TEST_F(Payments, WithoutAnAdServiceTheVideoOffersDoNothing) {
  engine.world().destroyNow(*engine.world().find("AdManager"));  // the one a launch makes
  // All six methods share one signature, so a plain list of member pointers can hold them. Each
  // call must return quietly.
  for (auto offer : {&GameManager::PayTollByVideoAd, &GameManager::PayServiceByVideoAd,
                     &GameManager::PayRepairByVideoAd, &GameManager::WatchVideoToRestartCheckpoint,
                     &GameManager::GetFreeCoins, &GameManager::WatchAdToGetVehicle}) {
    (gm().*offer)();
  }
  GameManager& g = gm();
  // Joined into one condition, so a single flag left set by any of the offers fails the test.
  EXPECT_FALSE(g.isPayToll || g.isPayService || g.isPayRepair || g.isRestartCheckpoint ||
               g.IsGetFreeCoins || g.isBusReward);
}

}  // namespace
}  // namespace fb
