#pragma once

#include "engine/Component.h"

namespace fb {

class AdManager;
class GameManager;
class InventoryController;
class MainMenuManager;

/// What a closed rewarded ad pays: every pending-reward flag that is set, in a fixed order, is
/// cleared and its feature's reward granted. A flag is raised only for an ad on its way to the
/// screen, and only one such ad is shown at a time, so the flags set are what it was shown for.
/// It sits beside the ad service and hears its rewarded ads end.
class RewardDispatch : public Behaviour<RewardDispatch> {
 public:
  static ClassInfo describe() { return ClassInfo("RewardDispatch"); }

  void onCreate() override;
  void onDestroy() override;

  /// The menu's offers and the garage's (only where they are), then the level's (only while a
  /// level controller is published).
  static void serve();
  /// The ad shown for the waiting offers never opened: they are cleared, unpaid.
  static void drop();

 private:
  Ref<AdManager> ads_;
  int earned_ = 0;
  int dropped_ = 0;

  static void menuOffers(MainMenuManager& menu);
  static void freeCash(MainMenuManager& menu);
  static void unlockEverything(MainMenuManager& menu);
  static void garageOffer(InventoryController& garage);
  static void levelOffers(GameManager& level);
  static void payToll(GameManager& level);
  static void startWash(GameManager& level);
  static void startRepair(GameManager& level);
  static void restartAtCheckpoint(GameManager& level);
  static void doubleReward(GameManager& level);
};

}  // namespace fb
