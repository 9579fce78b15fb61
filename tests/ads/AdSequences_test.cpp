// Thousands of seeded runs of the menu's rewarded offers on the mixed network profile: loads
// failing or not, shows opening or failing, viewers closing early or late, answers at seeded
// times, offers pressed and ads closed at random frames. After every frame it checks that no
// reward came without a closed rewarded ad, none came twice for one raised flag, no flag was
// raised without an ad going on the screen for it, none was cleared without its reward unless
// its ad failed to open, and the game was touched on the main thread only.
//
// FAREBOX_AD_SEQUENCES=N runs N sequences in all instead of the suite's 2000. They are split in
// shards, which the test runner plays side by side.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "ads/AdManager.h"
#include "engine/Engine.h"
#include "frontend/InventoryController.h"
#include "frontend/MainMenuManager.h"
#include "host/GameEngine.h"
#include "progress/DataController.h"
#include "rewards/RewardDispatch.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/tween/PulseTween.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace fb {
namespace {

constexpr int kSequences = 2000;
constexpr int kShards = 8;
constexpr int kFrames = 300;  // 5 s of game time each
constexpr double kDt = 1.0 / 60.0;

int sequences() {
  const char* n = std::getenv("FAREBOX_AD_SEQUENCES");
  return n ? std::max(1, std::atoi(n)) : kSequences;
}

// The four offers of the menu and the garage, as the model sees them.
enum Offer { FreeCash, UnlockAll, Coins1000, BuyBus, kOffers };

class Sequence {
 public:
  explicit Sequence(std::uint64_t seed)
      : seed_(seed),
        engine_(GameOptions{seed, std::nullopt, true, AdsProfile::Flaky, {}}),
        pick_(seed) {
    engine_.log().setSink([this](const LogLine& line) { countClose(line.text); });
    World& world = engine_.world();
    world.beginBuild();
    world.create("GameServices").addComponent<DataController>();
    buildService(world);
    buildMenu(world);
    world.endBuild();
    main_ = std::this_thread::get_id();
    DataController::subscribeCoinsChanged([this] {
      if (std::this_thread::get_id() != main_) ++offMain_;
    });
  }

  /// Plays the sequence; the first broken rule fails the test and ends it.
  bool play() {
    engine_.frame(kDt);
    menu_ = MainMenuManager::instance();
    garage_ = InventoryController::instance();
    store_ = DataController::instance();
    coins_ = store().coins();
    unlocks_ = DataController::UnlockAllGame();
    for (frame_ = 0; frame_ < kFrames; ++frame_) {
      act();
      std::array<bool, kOffers> before = pending_;
      int browsed = garage().browsed();
      closes_ = failures_ = 0;
      engine_.frame(kDt);
      if (!check(before, browsed)) return false;
    }
    return busesAsPaid();
  }

 private:
  static void buildService(World& world) {
    GameObject& root = world.create("AdManager");
    AdManager& service = root.addComponent<AdManager>();
    root.addComponent<RewardDispatch>();
    for (const AdManager::UnitIdSetting& s : AdManager::unitIdSettings()) {
      service.*s.field = "fbx-pub-0123456789abcdef/0000000001";
    }
  }

  // The menu's offers and a garage of six buses, with what the rewards write to.
  static void buildMenu(World& world) {
    GameObject& canvas = world.create("MainMenuCanvas");
    MainMenuManager& menu = canvas.addComponent<MainMenuManager>();
    menu.GameCashText = &world.create("GameCashText", &canvas).addComponent<Text>();
    menu.AdsCountText = &world.create("AdsCountText", &canvas).addComponent<Text>();
    menu.UnlockAllGameButton = &world.create("UnlockAllGameButton", &canvas);
    for (int i = 0; i < 5; ++i) {
      GameObject& offer = world.create("FreeCash" + std::to_string(i + 1), &canvas);
      offer.addComponent<PulseTween>();
      menu.ShopButtons.emplace_back(&offer.addComponent<Button>());
    }
    InventoryController& garage =
        world.create("Inventory", &canvas).addComponent<InventoryController>();
    for (int bus = 0; bus < 6; ++bus) {
      GameObject& item = world.create("Bus" + std::to_string(bus), &garage.gameObject());
      garage.Items.emplace_back(&item);
      garage.InventoryItems.push_back(
          InventoryItem{&world.create("Selected", &item), &world.create("Lock", &item), 1000});
      garage.WeaponsStates.push_back(InventoryItemStats{});
    }
    for (const char* name : {"Buy", "WatchVideo", "Next"}) {
      GameObject& button = world.create(name, &garage.gameObject());
      (name[0] == 'B' ? garage.Buy : name[0] == 'W' ? garage.WatchVideo : garage.Next) = &button;
    }
  }

  MainMenuManager& menu() { return *menu_; }
  InventoryController& garage() { return *garage_; }
  DataController& store() { return *store_; }
  bool chance(int percent) { return static_cast<int>(pick_() % 100) < percent; }

  void countClose(const std::string& line) {
    if (line == "Rewarded ad full screen content closed." ||
        line == "Rewarded interstitial ad full screen content closed.") {
      ++closes_;
    }
    if (line.starts_with("Rewarded ad failed to open full screen content") ||
        line.starts_with("Rewarded interstitial ad failed to open full screen content")) {
      ++failures_;
    }
  }

  // What a player (and the viewer of an ad) might do before this frame.
  void act() {
    if (chance(2)) press(static_cast<Offer>(pick_() % kOffers));
    if (chance(1)) AdManager::Instance()->ShowInterstitialAd();
    if (chance(1)) garage().SelectInventoryItem(chance(50) ? 1 : -1);
    if (chance(2)) engine_.service<AdsSdk>().closeFullScreenAd();
  }

  void press(Offer offer) {
    switch (offer) {
      case FreeCash:
        menu().GetFreeCash(1 + static_cast<int>(pick_() % 6));  // 6 is no offer: the amount stays
        freeCash_ = menu().FreeCash;
        break;
      case UnlockAll:
        menu().UnlockAllGamePressed();
        break;
      case Coins1000:
        menu().Get1000Coins();
        break;
      case BuyBus:
        garage().BuyInventoryItem("ad");
        break;
      case kOffers:
        return;
    }
    bool raised = flags()[offer];
    if (raised && !pending_[offer] && !AdManager::Instance()->showingFullScreen())
      fail("a flag was raised with no ad on its way to the screen");
    pending_[offer] = raised;
  }

  std::array<bool, kOffers> flags() {
    return {menu().isGetFreeCash, menu().isUnlockAllGame, menu().IsGet1000Coins,
            garage().isBuyVehicle};
  }

  bool fail(const std::string& what) {
    ADD_FAILURE() << "seed " << seed_ << ", frame " << frame_ << ": " << what;
    return false;
  }

  bool check(const std::array<bool, kOffers>& before, int browsed) {
    std::array<bool, kOffers> now = flags();
    bool served = false;
    for (int f = 0; f < kOffers; ++f) {
      if (now[f] && !before[f]) return fail("a flag was raised without its offer");
      if (!before[f] || now[f]) continue;
      pending_[f] = false;
      if (closes_ == 0 && failures_ > 0) continue;  // its ad never opened: dropped, unpaid
      served = true;
      grant(static_cast<Offer>(f), browsed);
    }
    if (served && closes_ == 0) return fail("a reward came without a closed rewarded ad");
    if (closes_ > 0 && flags() != std::array<bool, kOffers>{}) {
      return fail("a rewarded ad closed and left a raised flag waiting");
    }
    if (store().coins() != coins_) {
      return fail("coins " + std::to_string(store().coins()) + ", expected " +
                  std::to_string(coins_));
    }
    if (DataController::UnlockAllGame() != unlocks_) return fail("the ten-ad count is off");
    if (offMain_ > 0) return fail("coins changed off the main thread");
    return closes_ == 0 || busesAsPaid();
  }

  // Bus 0 is free; every other bus owned was paid for by an ad.
  bool busesAsPaid() {
    for (int bus = 1; bus < 6; ++bus) {
      bool owed = std::find(owed_.begin(), owed_.end(), bus) != owed_.end();
      if (store().GetUnlockInventoryItem(bus) != owed) {
        return fail("bus " + std::to_string(bus) +
                    (owed ? " was paid for but is not owned" : " is owned but was not paid for"));
      }
    }
    return true;
  }

  // What the model expects an offer served now to have paid.
  void grant(Offer offer, int browsed) {
    if (offer == FreeCash) coins_ += freeCash_;
    if (offer == Coins1000) coins_ += 1000;
    if (offer == UnlockAll) ++unlocks_;
    if (offer == BuyBus) owed_.push_back(browsed);
  }

  std::uint64_t seed_;
  GameEngine engine_;
  Ref<MainMenuManager> menu_;
  Ref<InventoryController> garage_;
  Ref<DataController> store_;
  std::mt19937_64 pick_;
  std::thread::id main_;
  int frame_ = 0;
  int closes_ = 0;
  int failures_ = 0;
  int offMain_ = 0;
  int coins_ = 0;
  int unlocks_ = 0;
  int freeCash_ = 0;
  std::array<bool, kOffers> pending_{};
  std::vector<int> owed_;
};

class AdSequences : public ::testing::TestWithParam<int> {};

TEST_P(AdSequences, EveryRewardComesOnceFromAClosedRewardedAdOnTheMainThread) {
  int n = sequences();
  for (int s = GetParam(); s < n; s += kShards) {
    Sequence sequence(static_cast<std::uint64_t>(s) + 1);
    if (!sequence.play()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, AdSequences, ::testing::Range(0, kShards),
                         [](const auto& test) { return "Shard" + std::to_string(test.param); });

}  // namespace
}  // namespace fb
