/*
 * Plays the built menu scene as a player would: it clicks objects by name, runs frames, then reads
 * which panels show, what is stored and what has focus. The usual path runs from the play button
 * through a mode and a level to the garage, and the Garage fixture walks it before each of its
 * tests. Progress lives in the data controller, and tests change it before opening the panel that
 * should show it. Level buttons are named from 1 while the selected level counts from 0, so button
 * "5" is level 4.
 */
#include <gtest/gtest.h>

#include "frontend/InventoryController.h"
#include "frontend/LevelSelection.h"
#include "frontend/MainMenuManager.h"
#include "frontend/ModeSelection.h"
#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "sdk/tween/PulseTween.h"
#include "store/PrefStore.h"
#include "support/GameFixture.h"
#include "ui/Button.h"

namespace fb {
namespace {

class MainMenu : public test::GameFixture {
 protected:
  // The scene is built and given one frame before a test touches it; tests that start the scene
  // again repeat both steps.
  void SetUp() override {
    startScene("MainMenu");
    frames(1);
  }
  // Looked up on each call, not kept, so it follows a scene started again; an instance must exist
  // by then.
  MainMenuManager& menu() { return *MainMenuManager::instance(); }
  InventoryController& garage() { return *InventoryController::instance(); }
  // A failed ASSERT leaves only this helper: the frame is skipped, but the calling test goes on.
  void click(const std::string& name) {
    ASSERT_TRUE(clickObject(object(name))) << name;
    frames(1);
  }
  // Listed from the bottom up, so back() is the panel opened last. An entry whose object was
  // destroyed is listed as "<gone>".
  std::vector<std::string> stack() {
    std::vector<std::string> names;
    for (const auto& p : menu()._canvas) names.push_back(p ? p->name() : "<gone>");
    return names;
  }
  // Follows the order of CanvasList, not the order of opening, and expected lists must do the
  // same.
  std::vector<std::string> visiblePanels() {
    std::vector<std::string> names;
    for (const auto& p : menu().CanvasList) {
      if (p && p->activeSelf()) names.push_back(p->name());
    }
    return names;
  }
  // The level buttons shown, each with its state: "3" open, "3L" locked, "3*" selected.
  std::vector<std::string> grid() {
    std::vector<std::string> out;
    for (const auto& b : LevelSelection::Instance()->button) {
      // Buttons the mode hides are skipped. The states are read from children by position, 0 the
      // selection and 2 the lock, so reordering a button's children breaks this.
      if (!b->activeSelf()) continue;
      std::string s = b->name();
      if (b->child(2)->activeSelf()) s += "L";
      if (b->child(0)->activeSelf()) s += "*";
      out.push_back(s);
    }
    return out;
  }
  // The mode is set first because unlocking applies to the last selected mode, which stays changed
  // afterwards. Winning level k opens index k, the next button: four wins open "2" to "5".
  void winLevels(int mode, int upTo) {
    DataController::setLastSelectedGameMode(mode);
    for (int k = 1; k <= upTo; ++k) DataController::instance()->SetUnlockLevel(k);
  }
};

TEST_F(MainMenu, BuildsWithoutErrors) {
  for (const LogLine& line : engine.log().lines()) {
    EXPECT_NE(line.level, LogLine::Level::Error) << line.text;
  }
  // The modes share one set of buttons, sized for the mode with the most levels.
  EXPECT_EQ(LevelSelection::Instance()->button.size(), 18u);
}

TEST_F(MainMenu, PanelsOpenAndCloseAsAStack) {
  EXPECT_EQ(stack(), std::vector<std::string>{"MainPanel"});
  click("PlayButton");
  click("CityModeButton");
  EXPECT_EQ(stack(),
            (std::vector<std::string>{"MainPanel", "ModeSelectionPanel", "LevelSelectionPanel"}));
  EXPECT_EQ(visiblePanels(), std::vector<std::string>{"LevelSelectionPanel"});
  click("BackButton");
  EXPECT_EQ(visiblePanels(), std::vector<std::string>{"ModeSelectionPanel"});

  menu().MainMenuBackBtnClick(0);
  EXPECT_EQ(visiblePanels(), std::vector<std::string>{"MainPanel"});
  EXPECT_EQ(stack().size(), 3u) << "returning to a panel does not unwind the stack";
  // The stack still holds three panels. The first call uncovers the mode panel, the second the
  // main panel, and the third finds only the root and leaves it.
  menu().BackBtnClick();
  EXPECT_EQ(visiblePanels(), std::vector<std::string>{"ModeSelectionPanel"});
  menu().BackBtnClick();
  menu().BackBtnClick();
  EXPECT_EQ(visiblePanels(), std::vector<std::string>{"MainPanel"}) << "the root stays";
}

TEST_F(MainMenu, TheFakeLoadingCoversEnteringAndLeavingTheGarage) {
  click("PlayButton");
  click("CityModeButton");
  click("1");
  EXPECT_TRUE(active("FakeLoadingPanel"));
  EXPECT_EQ(stack().back(), "Inventory");
  seconds(1.5);
  ASSERT_TRUE(menu().FakeLoadingFill);
  // The cover lasts about three seconds, so 1.5 is half way; the margin allows for whole frames.
  EXPECT_NEAR(menu().FakeLoadingFill->fillAmount(), 0.5f, 0.05f) << "its bar fills as it waits";
  seconds(1.5);
  EXPECT_FALSE(active("FakeLoadingPanel"));
  click("BackButton");
  EXPECT_TRUE(active("FakeLoadingPanel"));
  // The garage has already given way to the level panel while the cover is still up.
  EXPECT_EQ(visiblePanels(), (std::vector<std::string>{"LevelSelectionPanel", "FakeLoadingPanel"}));
  seconds(3);
  EXPECT_FALSE(active("FakeLoadingPanel"));
}

TEST_F(MainMenu, OnlyTheReachedFreeCashOfferIsOpen) {
  // The second round opens the same panel with another value stored, so the offers must be
  // refreshed on opening, and the one open before must be closed again.
  for (int reached : {0, 3}) {
    DataController::setShopBtn(reached);
    menu().OnclickBtn(MainMenuManager::FreeCashOffers);
    for (int i = 0; i < 5; ++i) {
      Button& offer = *menu().ShopButtons[static_cast<std::size_t>(i)];
      EXPECT_EQ(offer.interactable, i == reached) << i;
      EXPECT_EQ(offer.gameObject().getComponent<PulseTween>()->isPlaying(), i == reached) << i;
    }
    menu().BackBtnClick();
  }
}

TEST_F(MainMenu, TheLevelGridFollowsTheWinsOfEachMode) {
  click("PlayButton");
  click("CityModeButton");
  EXPECT_EQ(grid(), (std::vector<std::string>{"1*", "2L", "3L", "4L", "5L", "6L", "7L", "8L", "9L",
                                              "10L"}));
  EXPECT_EQ(ApplicationController::SelectedLevel(), 0);
  click("BackButton");

  // The wins are stored while the level panel is closed; opening the mode again must pick them up.
  winLevels(0, 4);
  click("CityModeButton");
  std::vector<std::string> city = grid();
  EXPECT_EQ(std::vector<std::string>(city.begin(), city.begin() + 6),
            (std::vector<std::string>{"1", "2", "3", "4", "5*", "6L"}));
  EXPECT_EQ(ApplicationController::SelectedLevel(), 4);
  // The focus has to move along with the marker: both are on index 4, button "5".
  EXPECT_EQ(engine.selected.get(), LevelSelection::Instance()->button[4].get());
  click("BackButton");

  click("SnowModeButton");
  EXPECT_EQ(grid().front(), "1*");
  int markers = 0;
  // Adds 1 for each name ending in the marker. A marker left over from the city grid would make it
  // 2.
  for (const std::string& b : grid()) markers += b.back() == '*';
  EXPECT_EQ(markers, 1);
  EXPECT_EQ(ApplicationController::SelectedLevel(), 0);
  click("BackButton");

  click("ParkingModeButton");
  EXPECT_EQ(grid().size(), 18u);
}

TEST_F(MainMenu, AllTenLevelsWonFocusesTheLastShownButton) {
  // The tenth win opens index 10, a button this mode hides, so the selection has to stop at index
  // 9.
  winLevels(0, 10);
  click("PlayButton");
  click("CityModeButton");
  EXPECT_EQ(grid().back(), "10*");
  EXPECT_EQ(ApplicationController::SelectedLevel(), 9);
  EXPECT_EQ(engine.selected.get(), LevelSelection::Instance()->button[9].get());
}

// A won level wears a tick: the level after it is open. The mode's last level shows one once the
// level after it, which the mode hides, is open.
TEST_F(MainMenu, WonLevelsWearATickInTheirOwnModeOnly) {
  auto won = [this] {
    std::vector<std::string> names;
    for (const auto& b : LevelSelection::Instance()->button) {
      // Whether the button is shown is tested first, so a tick on a hidden button does not count.
      if (b->activeSelf() && b->child(3)->activeSelf()) names.push_back(b->name());
    }
    return names;
  };
  click("PlayButton");
  click("CityModeButton");
  EXPECT_TRUE(won().empty()) << "a fresh game has won nothing";
  click("BackButton");
  winLevels(0, 3);
  click("CityModeButton");
  EXPECT_EQ(won(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(grid()[3], "4*") << "the level to play next is open and selected, not won";
  click("BackButton");
  click("SnowModeButton");
  EXPECT_TRUE(won().empty());
  click("BackButton");
  winLevels(0, 10);
  click("CityModeButton");
  // The tenth tick can't come from a shown neighbour; it depends on hidden index 10 being open.
  EXPECT_EQ(won().size(), 10u);
}

TEST_F(MainMenu, ALevelButtonChoosesItsLevelAndOpensTheGarage) {
  // Nine wins make "10" the level to play next, so a selection of 6 can only come from the click
  // on "7".
  winLevels(0, 9);
  click("PlayButton");
  click("CityModeButton");
  click("7");
  EXPECT_EQ(ApplicationController::SelectedLevel(), 6);
  EXPECT_EQ(DataController::lastSelectedLevel(), 6);
  EXPECT_TRUE(active("Inventory"));
}

TEST_F(MainMenu, TheOpenWorldGoesStraightToTheGarage) {
  // A value no click here would set; finding it at the end shows that this mode leaves the
  // selected level alone.
  ApplicationController::SelectedLevel() = 5;
  click("PlayButton");
  click("FreeModeButton");
  EXPECT_EQ(DataController::SceneToLoad(), "CityMode");
  EXPECT_EQ(DataController::lastSelectedGameMode(), 3);
  EXPECT_EQ(stack().back(), "Inventory");
  EXPECT_TRUE(active("FakeLoadingPanel"));
  EXPECT_EQ(ApplicationController::SelectedLevel(), 5);
}

// Before the garage opens, the menu's depot shows the player's own bus; one the store does not
// know falls back to the first.
TEST(MenuDepot, ParksTheStoredBus) {
  // Derives from the fixture so that one test can make several, each with its own engine. Made by
  // hand, it gets no SetUp call from the framework, and TestBody is defined only because the base
  // class requires it.
  struct Depot : test::GameFixture {
    int parked(int stored) {
      // Stored before the scene starts, so the menu is built with it.
      engine.service<PrefStore>().setInt("lastSelectedInventoryItem", stored);
      startScene("MainMenu");
      frames(1);
      // The garage is closed: its controller is found on its panel.
      const auto& items = object("Inventory").getComponent<InventoryController>()->Items;
      int shown = -1;
      int count = 0;
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->activeSelf()) {
          shown = static_cast<int>(i);
          ++count;
        }
      }
      // The index alone would hide a second bus left standing in the same place.
      EXPECT_EQ(count, 1);
      return shown;
    }
    void TestBody() override {}
  };
  EXPECT_EQ(Depot().parked(2), 2);
  EXPECT_EQ(Depot().parked(99), 0);
}

class Garage : public MainMenu {
 protected:
  // Enters through level 1 and doesn't wait for the fake loading to end; clicks by name work under
  // its cover.
  void SetUp() override {
    MainMenu::SetUp();
    click("PlayButton");
    click("CityModeButton");
    click("1");
  }
  // Gives -1 when no bus shows, and the last index if several do.
  int shown() {
    int index = -1;
    for (std::size_t i = 0; i < garage().Items.size(); ++i) {
      if (garage().Items[i]->activeSelf()) index = static_cast<int>(i);
    }
    return index;
  }
  void setCoins(int coins) {
    DataController& store = *DataController::instance();
    // Sets the balance by removing the difference, which may be negative and then adds: to get
    // from 100 to 250 it removes -150.
    store.RemoveCoins(store.coins() - coins);
  }
};

TEST_F(Garage, AFreshInstallShowsBusZeroOwnedAndTheRestLocked) {
  EXPECT_EQ(shown(), 0);
  EXPECT_TRUE(active("Next"));
  EXPECT_FALSE(active("Buy"));
  // Starts at 1 because bus 0 is owned from the outset.
  for (std::size_t i = 1; i < garage().InventoryItems.size(); ++i) {
    EXPECT_TRUE(garage().InventoryItems[i].inventoryItemlockButtons->activeSelf()) << i;
  }
  click("NextBusButton");
  EXPECT_TRUE(active("Buy"));
  EXPECT_TRUE(active("WatchVideo"));
  EXPECT_FALSE(active("Next"));
  EXPECT_EQ(object("PriceText").getComponent<Text>()->text,
            std::to_string(garage().InventoryItems[1].price));
}

TEST_F(Garage, BrowsingWrapsAroundBothEnds) {
  click("PreviousBusButton");
  EXPECT_EQ(shown(), static_cast<int>(garage().Items.size()) - 1);
  click("NextBusButton");
  EXPECT_EQ(shown(), 0);
}

TEST_F(Garage, ExactlyThePriceBuysTheBus) {
  click("NextBusButton");
  int price = garage().InventoryItems[1].price;
  // One coin short is the nearest miss: neither the balance nor the stored bus may change.
  setCoins(price - 1);
  click("Buy");
  EXPECT_TRUE(active("NotEnoughCoinsPanel"));
  EXPECT_EQ(DataController::instance()->coins(), price - 1);
  EXPECT_EQ(DataController::lastSelectedInventoryItem(), 0);
  seconds(1.5);
  EXPECT_FALSE(active("NotEnoughCoinsPanel"));

  setCoins(price);
  click("Buy");
  EXPECT_EQ(DataController::instance()->coins(), 0);
  EXPECT_EQ(object("GameCashText").getComponent<Text>()->text, "0");
  EXPECT_TRUE(DataController::instance()->GetUnlockInventoryItem(1));
  EXPECT_EQ(DataController::lastSelectedInventoryItem(), 1);
  EXPECT_TRUE(active("Next"));
  EXPECT_FALSE(garage().InventoryItems[1].inventoryItemlockButtons->activeSelf());
}

TEST_F(Garage, LeavingFromALockedBusKeepsTheLastOwnedOne) {
  // Bus 1 stays locked, so the clicks go over a locked bus, onto the owned 2, then onto locked 3.
  // Only the stop at 2 is stored.
  DataController::instance()->SetUnlockInventoryItem(2);
  click("NextBusButton");
  click("NextBusButton");
  EXPECT_EQ(DataController::lastSelectedInventoryItem(), 2);
  click("NextBusButton");
  EXPECT_EQ(DataController::lastSelectedInventoryItem(), 2);
  click("BackButton");
  EXPECT_EQ(DataController::lastSelectedInventoryItem(), 2);
  garage().Display();
  EXPECT_EQ(shown(), 2);
  EXPECT_TRUE(object("Next").activeSelf());
}

TEST_F(Garage, DrivingLoadsTheChosenModesScene) {
  click("Next");
  EXPECT_TRUE(active("LoadingPanel"));
  // The load comes some time after the click, so the clock has to run before the scene is checked.
  seconds(1.1);
  EXPECT_EQ(engine.scenes().activeScene(), "CityMode");
}

TEST_F(MainMenu, TheUnlockButtonIsHiddenOnceEverythingIsUnlocked) {
  EXPECT_TRUE(active("UnlockAllGameButton"));
  // Stored before the scene starts again, so the check is on a menu built with it.
  DataController::setUnlockAllGame(10);
  startScene("MainMenu");
  frames(1);
  EXPECT_FALSE(active("UnlockAllGameButton"));
}

TEST_F(MainMenu, StoreLinksOpenTheSetAddresses) {
  menu().RateUs();
  menu().MoreGames();
  menu().UTM("https://example.org/x?a=1;b");
  const auto& opened = engine.device().openedUrls();
  // An ASSERT, since the lines below index into the list.
  ASSERT_EQ(opened.size(), 3u);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
  EXPECT_NE(opened[0].find(engine.device().appIdentifier()), std::string::npos);
  EXPECT_EQ(opened[2], "https://example.org/x?a=1;b");
}

TEST_F(MainMenu, YesQuitsAfterSavingAndNoGoesBack) {
  click("ExitButton");
  click("NoButton");
  EXPECT_EQ(visiblePanels(), std::vector<std::string>{"MainPanel"});
  click("ExitButton");
  // Leaves a change waiting to be saved; without it the last check could pass with nothing
  // written.
  DataController::setShopBtn(2);
  click("YesButton");
  EXPECT_TRUE(engine.device().quitRequested());
  EXPECT_FALSE(engine.service<PrefStore>().hasPendingChanges());
}

// Coins paid anywhere (a reward, a purchase, an ad) show on the menu's coin text at once.
TEST_F(MainMenu, TheCoinTextFollowsTheStore) {
  DataController& store = *DataController::instance();
  store.AddCoins(250);
  // No frame runs between the payment and the read, so the text must be updated within the call.
  EXPECT_EQ(object("GameCashText").getComponent<Text>()->text, std::to_string(store.coins()));
  store.RemoveCoins(100);
  EXPECT_EQ(object("GameCashText").getComponent<Text>()->text, std::to_string(store.coins()));
}

}  // namespace
}  // namespace fb
