#include "progress/DataController.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "progress/ApplicationController.h"
#include "progress/GraphicsQuality.h"
#include "store/PrefStore.h"

namespace fb {
namespace {

// A game with the progress store on its own object, on a fresh in-memory save store.
class ProgressStore : public ::testing::Test {
 protected:
  void SetUp() override { createStore(); }

  void createStore() {
    GameObject& o = engine.world().create("GameServices");
    store = &o.addComponent<DataController>();
    o.addComponent<ApplicationController>();
  }
  PrefStore& prefs() { return engine.service<PrefStore>(); }

  GameEngine engine;
  DataController* store = nullptr;
};

TEST_F(ProgressStore, FirstRunGrantsCoinsOnceAndDefaultsTheRest) {
  EXPECT_EQ(store->coins(), 460);
  EXPECT_EQ(prefs().getInt("coins"), 460);
  EXPECT_EQ(store->golds(), 0);
  EXPECT_EQ(store->sfxVolume(), 1.0f);
  EXPECT_EQ(store->musicVolume(), 1.0f);
  EXPECT_EQ(DataController::SceneToLoad(), "CityMode");
  EXPECT_EQ(DataController::lastSelectedGameMode(), 0);
  EXPECT_EQ(DataController::lastSelectedLevel(), 0);
  EXPECT_EQ(DataController::lastSelectedInventoryItem(), 0);

  // A second store object finds the key and grants nothing more.
  store->RemoveCoins(60);
  createStore();
  EXPECT_EQ(store->coins(), 400);
}

// The graphics choice is remembered, put on the device when the store starts, and a stored
// value that is no choice falls back to Auto with a line naming it.
TEST_F(ProgressStore, TheGraphicsChoiceIsRememberedAndPutOnTheDevice) {
  EXPECT_EQ(DataController::graphicsQuality(), GraphicsQuality::kAuto) << "Auto by default";
  EXPECT_TRUE(engine.device().qualityFollowsMemory());

  DataController::setGraphicsQuality(GraphicsQuality::kLow);
  engine.world().destroyNow(*engine.world().find("GameServices"));
  createStore();
  EXPECT_FALSE(engine.device().qualityFollowsMemory());
  EXPECT_EQ(engine.device().qualityLevel(), 0);

  prefs().setInt("graphicsQuality", 7);
  EXPECT_EQ(DataController::graphicsQuality(), GraphicsQuality::kAuto);
  EXPECT_TRUE(engine.log().contains("graphicsQuality holds 7, not a graphics choice: Auto"));
}

// The best stars per mode and level: a worse run never lowers them, and a mode's total counts its
// levels only.
TEST_F(ProgressStore, TheBestStarsAreKeptPerModeAndLevel) {
  EXPECT_EQ(DataController::bestStars(0, 2), 0);
  EXPECT_EQ(DataController::recordStars(0, 2, 2), 2);
  EXPECT_EQ(DataController::recordStars(0, 2, 1), 2);
  EXPECT_EQ(DataController::recordStars(0, 2, 3), 3);
  EXPECT_EQ(DataController::recordStars(0, 2, 2), 3);
  DataController::recordStars(0, 9, 1);
  DataController::recordStars(1, 0, 3);
  EXPECT_EQ(prefs().getInt("stars.0.2"), 3);
  EXPECT_EQ(DataController::modeStars(0, 10), 4);
  EXPECT_EQ(DataController::modeStars(0, 9), 3);
  EXPECT_EQ(DataController::modeStars(1, 10), 3);
  prefs().setInt("stars.4.0", -7);
  EXPECT_EQ(DataController::bestStars(4, 0), 0) << "a damaged save reads as none";
}

TEST(GraphicsQuality, TheButtonGoesRoundLowMediumHighAuto) {
  EXPECT_EQ(GraphicsQuality::next(GraphicsQuality::kLow), GraphicsQuality::kMedium);
  EXPECT_EQ(GraphicsQuality::next(GraphicsQuality::kHigh), GraphicsQuality::kAuto);
  EXPECT_EQ(GraphicsQuality::next(GraphicsQuality::kAuto), GraphicsQuality::kLow);
  EXPECT_EQ(GraphicsQuality::next(-4), GraphicsQuality::kAuto);
  EXPECT_STREQ(GraphicsQuality::caption(GraphicsQuality::kMedium), "Graphics: Medium");
}

TEST_F(ProgressStore, TheGrantRaisesOneCoinNotification) {
  engine.world().destroyNow(*engine.world().find("GameServices"));
  prefs().deleteAll();
  int raised = 0;
  DataController::subscribeCoinsChanged([&raised] { ++raised; });
  createStore();
  EXPECT_EQ(raised, 1);
}

TEST_F(ProgressStore, BalancesChangeAndNotifyEvenBelowZero) {
  int coinEvents = 0;
  int id = DataController::subscribeCoinsChanged([&coinEvents] { ++coinEvents; });
  EXPECT_EQ(store->AddCoins(20), 480);
  EXPECT_EQ(coinEvents, 1);
  EXPECT_EQ(store->RemoveCoins(500), -20);
  EXPECT_EQ(prefs().getInt("coins"), -20);
  DataController::unsubscribeCoinsChanged(id);
  store->AddCoins(1);
  EXPECT_EQ(coinEvents, 2);

  EXPECT_EQ(store->AddGold(5), 5);
  EXPECT_EQ(prefs().getInt("gold"), 5);
  EXPECT_EQ(store->golds(), 5);
  EXPECT_EQ(store->coins(), -19);
}

// The store holds 32-bit values: a sum past them stops there instead of wrapping to a debt.
TEST_F(ProgressStore, BalancesStopAtTheLimitsOfWhatTheStoreHolds) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  EXPECT_EQ(store->AddCoins(kMost), kMost);
  EXPECT_EQ(store->AddCoins(20), kMost);
  EXPECT_EQ(prefs().getInt("coins"), kMost);
  EXPECT_EQ(store->RemoveCoins(20), kMost - 20);
  EXPECT_EQ(store->AddGold(kMost), kMost);
  EXPECT_EQ(store->AddGold(kMost), kMost);
  EXPECT_EQ(store->RemoveGold(kMost), 0);
  EXPECT_EQ(store->RemoveGold(kMost), -kMost);
  EXPECT_EQ(store->RemoveGold(kMost), kLeast);
  EXPECT_EQ(store->RemoveGold(kLeast), 0) << "taking the least away adds its size";
}

TEST_F(ProgressStore, ANegativeBalanceIsReadFromTheStoreUntilRepaired) {
  prefs().setInt("coins", -20);
  GameObject& o = engine.world().create("Another");
  DataController& second = o.addComponent<DataController>();
  EXPECT_EQ(second.coins(), -20);
  prefs().setInt("coins", 0);
  EXPECT_EQ(second.coins(), 0);  // the negative value never settled in the cache
  prefs().setInt("coins", 35);
  EXPECT_EQ(second.coins(), 0);  // a good value does
}

// A level start repairs a damaged balance: a debt becomes 0 in the store and on every coin text
// (through the event); a good balance is left alone and raises nothing.
TEST_F(ProgressStore, RepairingCoinsClearsOnlyADebtAndTellsTheCoinTexts) {
  struct Case {
    int stored;
    int repaired;
    int events;
  };
  for (Case c : {Case{-20, 0, 1}, Case{std::numeric_limits<int>::min(), 0, 1}, Case{0, 0, 0},
                 Case{35, 35, 0}}) {
    SCOPED_TRACE(c.stored);
    prefs().setInt("coins", c.stored);
    DataController& fresh = engine.world().create("Fresh").addComponent<DataController>();
    int events = 0;
    int id = DataController::subscribeCoinsChanged([&events] { ++events; });
    fresh.repairCoins();
    DataController::unsubscribeCoinsChanged(id);
    EXPECT_EQ(fresh.coins(), c.repaired);
    EXPECT_EQ(prefs().getInt("coins"), c.repaired);
    EXPECT_EQ(events, c.events);
    engine.world().destroyNow(fresh.gameObject());
  }
}

// Saves from before keep their meaning: the key only has to be there, whatever its type or value.
TEST_F(ProgressStore, AdsAreOffWhileTheDoNotShowAdsKeyIsThere) {
  EXPECT_FALSE(DataController::doNotShowAds());
  prefs().setString("DoNotShowAds", "");
  EXPECT_TRUE(DataController::doNotShowAds());
  prefs().setInt("DoNotShowAds", 0);
  EXPECT_TRUE(DataController::doNotShowAds());
  prefs().deleteKey("DoNotShowAds");
  EXPECT_FALSE(DataController::doNotShowAds());
}

TEST_F(ProgressStore, PerModeKeysFollowTheSelectedMode) {
  DataController::setLastSelectedGameMode(2);
  store->SetUnlockLevel(3);
  EXPECT_EQ(prefs().getInt("M2levelUnlocked3"), 1);
  store->SetUnlockLevel(3);
  EXPECT_EQ(prefs().getInt("M2levelUnlocked3"), 2);
  EXPECT_TRUE(store->GetUnlockLevel(3));
  DataController::setLastSelectedGameMode(0);
  EXPECT_FALSE(store->GetUnlockLevel(3));

  DataController::setLastSelectedGameMode(4);
  DataController::setLastSelectedLevel(7);
  EXPECT_EQ(prefs().getInt("M4lastSelectedLevel"), 7);
  DataController::setLastSelectedGameMode(0);
  EXPECT_EQ(DataController::lastSelectedLevel(), 0);
  EXPECT_EQ(ApplicationController::LastSelectedLevel(), 0);
}

TEST_F(ProgressStore, BusZeroIsAlwaysOwned) {
  EXPECT_FALSE(prefs().hasKey("InventoryItemUnlocked0"));
  EXPECT_TRUE(store->GetUnlockInventoryItem(0));
  EXPECT_EQ(prefs().getInt("InventoryItemUnlocked0"), 1);
  EXPECT_FALSE(store->GetUnlockInventoryItem(4));
  store->SetUnlockInventoryItem(4);
  EXPECT_TRUE(store->GetUnlockInventoryItem(4));
  EXPECT_EQ(prefs().getInt("InventoryItemUnlocked4"), 1);
}

TEST_F(ProgressStore, VolumesNotifyOnlyOnChange) {
  std::vector<float> heard;
  DataController::subscribeSfxVolumeChanged([&heard](float v) { heard.push_back(v); });
  EXPECT_EQ(store->sfxVolume(), 1.0f);
  store->setSfxVolume(1.0f);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(prefs().hasKey("sfx"));
  store->setSfxVolume(0.5f);
  EXPECT_EQ(heard, std::vector<float>{0.5f});
  EXPECT_EQ(prefs().getFloat("sfx"), 0.5f);

  // Before the first read the cache holds nothing, so even the default value is stored.
  std::vector<float> music;
  DataController::subscribeMusicVolumeChanged([&music](float v) { music.push_back(v); });
  store->setMusicVolume(1.0f);
  EXPECT_EQ(music, std::vector<float>{1.0f});
  EXPECT_TRUE(prefs().hasKey("music"));
}

TEST_F(ProgressStore, InstanceIsFoundAgainAfterItsObjectIsGone) {
  EXPECT_EQ(DataController::instance(), store);
  engine.world().destroyNow(*engine.world().find("GameServices"));
  EXPECT_EQ(DataController::instance(), nullptr);
  createStore();
  EXPECT_EQ(DataController::instance(), store);
}

TEST(SelectionFacade, ForwardsToTheStoreAndKeepsTheLevelInMemory) {
  {
    GameEngine engine;
    ApplicationController::setSelectedGameMode(4);
    ApplicationController::setSelectedInventoryItem(3);
    ApplicationController::SelectedLevel() = 6;
    EXPECT_EQ(engine.service<PrefStore>().getInt("lastSelectedGameMode"), 4);
    EXPECT_EQ(engine.service<PrefStore>().getInt("lastSelectedInventoryItem"), 3);
    EXPECT_EQ(ApplicationController::SelectedLevel(), 6);
  }
  Engine next;
  EXPECT_EQ(ApplicationController::SelectedLevel(), 0);  // a new game starts at 0
}

}  // namespace
}  // namespace fb
