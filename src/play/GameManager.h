#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "play/GameStatus.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace fb {

class LevelManager;
class LoadingController;
class PlayerBusBridge;
struct Levels;
struct LevelsData;

/// The level controller of a driving scene: sets the chosen level up, owns the play state, the
/// gameplay panels (addressed by slot), the HUD texts and the flags through which paid services
/// wait for a rewarded ad.
class GameManager : public Behaviour<GameManager> {
 public:
  /// Gameplay panel slots.
  enum Slot {
    LevelCompletePanel = 0,
    LevelFailedPanel = 1,
    PausePanel = 2,
    TollPanel = 3,
    LevelStartPanel = 4,
    CheckpointSavedPanel = 6,
    NotEnoughCoinsPanel = 7,
    ServicePanel = 8,
    RepairPanel = 9,
    CrashNoticePanel = 10,
    GettingReadyPanel = 11,
    CheckpointRestartPanel = 12,
  };
  static constexpr int kSlots = 13;
  /// Coins a toll plaza takes.
  static constexpr int kTollPrice = 500;

  static ClassInfo describe();

  /// The controller of the running level.
  static GameManager* Instance();
  static GameStatus gameStatus();
  static void setGameStatus(GameStatus status);

  GameManager() = default;

  std::vector<Ref<GameObject>> _GamePlayCanvas;
  Ref<GameObject> PoliceCheckPopUp;
  Ref<GameObject> DoorButton;
  Ref<GameObject> GoldCoinBlast;
  Ref<GameObject> DiamondBlast;
  Ref<Text> LevelReward;
  Ref<Text> TotalReward;
  Ref<Text> TotalCrash;
  Ref<GameObject> FreeCoinsButton;
  Ref<Text> doubleRewardText;
  Ref<Text> _leveldescription;
  Ref<Text> Passengers;
  Ref<Text> CrashText;
  Ref<Text> GameCash;
  Ref<CanvasGroup> ControlButtons;
  Ref<GameObject> WashingBar;
  Ref<Image> WashingFillBar;
  Ref<GameObject> CrashPopUp;
  std::vector<Ref<GameObject>> TransportGameStatsPanel;
  Ref<GameObject> ParkingGameStatsPanel;
  std::vector<Ref<GameObject>> CrashWarningSprite;
  Ref<GameObject> RepairingBar;
  Ref<Image> repairingFillBar;
  Ref<Text> LevelText;
  std::vector<Ref<GameObject>> PlayerBuses;
  std::vector<Ref<GameObject>> Crashparticles;
  std::vector<Ref<GameObject>> HappyEmojiParticles;
  Ref<GameObject> ConfettiBlastRainbowParticle;
  Ref<GameObject> StartButton;
  Ref<Text> StartText;
  Ref<Text> RemainingTimeText;
  Ref<Image> ControlChangeButton;
  /// [0] gyro, [1] touch buttons, [2] steering wheel.
  std::vector<std::string> ControlsSprite;
  Ref<GameObject> AdLoadingPanel;
  Ref<Text> AdLoadingText;
  bool isAdTimerStart = false;
  Ref<GameObject> TrafficControl;
  Ref<GameObject> HudnavigationCanvas;
  Ref<GameObject> GetVehiclePopUp;
  int StationPassengerLength = 0;
  bool isbool = false;
  bool isPayToll = false;
  bool isPayService = false;
  bool isPayRepair = false;
  bool isRestartCheckpoint = false;
  bool IsGetFreeCoins = false;
  bool isBusReward = false;

  // Level outcome and flow buttons.
  /// Whether the level has been won or lost: nothing after that changes its outcome.
  bool levelHasEnded() const { return levelEnded; }
  void DisplayGameWin();
  void DisplayGameOver();
  /// Stops the level's game time until `Resume`.
  void Pause();
  void Resume();
  void Home();
  void Restart();
  void Next();

  // Paid services and recovery.
  void PayTollByCash();
  void PayServiceByCash();
  void PayRepairByCash();
  void PayToRestartCheckPoint();
  void PayTollByVideoAd();
  void PayServiceByVideoAd();
  void PayRepairByVideoAd();
  void WatchVideoToRestartCheckpoint();
  void GetFreeCoins();
  void WatchAdToGetVehicle();
  /// Puts the bus back 5 units above the last checkpoint, facing its way.
  void ResetPos();
  void RemoveGamecash(int coins);

  // Doors and boarding.
  void DoorControl();
  void GettingReadyStartClick();
  void PopUpCrossButton();

  void ChangeControls();
  /// Hides the on-screen driving controls: transparent, not interactable, not blocking touches.
  void hideDrivingControls();
  void showDrivingControls();
  /// The panel at `slot`, or nullptr.
  GameObject* panel(int slot) const;
  /// The data of the level being played, or nullptr.
  const LevelsData* currentLevel() const;
  /// Whether the bus's doors stand open at a stop.
  bool doorOpen() const { return isDoorOpen; }

  void onCreate() override;
  void onDestroy() override;
  void onFirstFrame() override;
  /// The in-level ad countdown.
  void onFrame() override;

 private:
  void ActivateTraffic();
  Sequence LevelStart();
  Sequence NotEnoughCash();
  void StartCountCountDown();
  void DoorClose();
  Sequence EnableWaypoint();
  Sequence activatepassengers();
  int waitingPassengers() const;
  void startLevelPlay(const Levels& levels, int mode, GameObject* bus);
  void startOpenWorld(GameObject* bus);
  GameObject* chosenBus();
  void showControlScheme();
  int stopCount() const;
  bool payWithCoins(int price);
  void openToll();
  void load(const std::string& scene);
  void runAdCountdown();
  /// Ends the level (play state `GameOver`); false when it has ended already.
  bool endLevel();
  void moveRouteTarget(int stop);
  void requestRewarded(bool& flag);
  void requestInterstitial();
  Ref<LevelManager> levelManager;
  Ref<LoadingController> loadingController;
  float totalTime = 60.0f;
  float timecount = 0.0f;
  bool isDoorOpen = false;
  bool levelEnded = false;
};

}  // namespace fb
