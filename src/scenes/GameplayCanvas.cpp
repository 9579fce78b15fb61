#include "scenes/GameplayCanvas.h"

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "play/GameManager.h"

namespace fb {

namespace {
// Slot order of the gameplay panels; slot 5 is the scene's own (a tips panel).
constexpr const char* kPanelNames[GameManager::kSlots] = {
    "LevelCompletePanel",    "LevelFailedPanel", "PausePanel",           "TollPanel",
    "LevelStartPanel",       "TipsPanel",        "CheckpointSavedPanel", "NotEnoughCoinsPanel",
    "ServicePanel",          "RepairPanel",      "CrashNoticePanel",     "GettingReadyPanel",
    "CheckpointRestartPanel"};

// The start panel is closed by its own button: no game operation hides it.
void closesItsPanel(Button& button, GameObject& panel) {
  Ref<GameObject> target(&panel);
  button.onClick.add([target] {
    if (GameObject* p = target.get()) p->setActive(false);
  });
}
}  // namespace

void GameplayCanvas::build(SceneKit& kit, GameManager& gm) {
  GameObject& canvas = kit.object("GamePlayCanvas");
  canvas.addComponent<Canvas>().sortingOrder = 10;
  buildPanels(kit, gm, canvas);
  GameObject& hud = kit.object("HUD");
  hud.addComponent<Canvas>();
  buildHud(kit, gm, hud);
  buildControls(kit, gm, hud);
  buildPopUps(kit, gm, hud);
  buildEffects(kit, gm);
  gm.HudnavigationCanvas = &kit.object("HudnavigationCanvas");
  gm.HudnavigationCanvas->addComponent<Canvas>();
}

void GameplayCanvas::buildPanels(SceneKit& kit, GameManager& gm, GameObject& canvas) {
  for (const char* name : kPanelNames) gm._GamePlayCanvas.emplace_back(&kit.panel(name, &canvas));
  buildLevelComplete(kit, gm, *gm.panel(GameManager::LevelCompletePanel));
  buildGettingReady(kit, gm, *gm.panel(GameManager::GettingReadyPanel));

  GameObject& start = *gm.panel(GameManager::LevelStartPanel);
  kit.text("Title", &start, "Ready to drive?");
  closesItsPanel(kit.button("LetsGoButton", &start, "Let's go"), start);
  kit.text("Title", gm.panel(GameManager::LevelFailedPanel), "Level Failed");
  kit.text("Title", gm.panel(GameManager::PausePanel), "Paused");
  kit.text("Title", gm.panel(GameManager::TollPanel), "Toll Plaza: 500 coins");
  kit.text("Title", gm.panel(GameManager::CheckpointSavedPanel), "Checkpoint Saved");
  kit.text("Title", gm.panel(GameManager::NotEnoughCoinsPanel), "Not Enough Coins");
  kit.text("Title", gm.panel(GameManager::ServicePanel), "Bus Wash: 1000 coins");
  kit.text("Title", gm.panel(GameManager::RepairPanel), "Repair Shop: 1000 coins");
  kit.text("Title", gm.panel(GameManager::CrashNoticePanel), "Crashed!");
  kit.text("Title", gm.panel(GameManager::CheckpointRestartPanel), "Restart at the checkpoint");
}

void GameplayCanvas::buildLevelComplete(SceneKit& kit, GameManager& gm, GameObject& panel) {
  kit.text("Title", &panel, "Level Complete");
  gm.LevelReward = &kit.text("LevelReward", &panel, "0");
  gm.TotalReward = &kit.text("TotalReward", &panel, "0");
  gm.TotalCrash = &kit.text("TotalCrash", &panel, "0");
  Button& freeCoins = kit.button("FreeCoinsButton", &panel);
  gm.FreeCoinsButton = &freeCoins.gameObject();
  gm.doubleRewardText = &kit.text("doubleRewardText", &freeCoins.gameObject(), "Get 2x");
}

void GameplayCanvas::buildGettingReady(SceneKit& kit, GameManager& gm, GameObject& panel) {
  gm.StartText = &kit.text("StartText", &panel, "Passengers are Ready");
  gm.RemaingTimeText = &kit.text("RemaingTimeText", &panel, "Passengers Ready in 5");
  gm.StartButtton = &kit.button("StartButtton", &panel, "Start").gameObject();
}

void GameplayCanvas::buildHud(SceneKit& kit, GameManager& gm, GameObject& hud) {
  gm.LevelText = &kit.text("LevelText", &hud, "Level");
  gm._leveldescription = &kit.text("_leveldescription", &hud, "");
  gm.Passengers = &kit.text("Passengers", &hud, "0");
  gm.CrashText = &kit.text("CrashText", &hud, "0 /5");
  gm.GameCash = &kit.text("GameCash", &hud, "0");
  gm.DoorButton = &kit.button("DoorButton", &hud, "Door").gameObject();
  gm.DoorButton->setActive(false);
}

void GameplayCanvas::buildControls(SceneKit& kit, GameManager& gm, GameObject& hud) {
  GameObject& controls = kit.object("ControlButtons", &hud);
  gm.ControlButtons = &controls.addComponent<CanvasGroup>();
  for (const char* name : {"Accelerate", "Brake", "SteerLeft", "SteerRight", "SteeringWheel"}) {
    kit.button(name, &controls);
  }
  Button& change = kit.button("ControlChangeButton", &controls);
  change.onClick.bind(gm, "ChangeControls");
  gm.ControlChangeButton = change.gameObject().getComponent<Image>();
  gm.ControlsSprite = {"ControlGyro", "ControlTouchButtons", "ControlSteeringWheel"};
}

void GameplayCanvas::buildPopUps(SceneKit& kit, GameManager& gm, GameObject& hud) {
  gm.AdLoadingPanel = &kit.panel("AdLoadingPanel", &hud);
  gm.AdLoadingText = &kit.text("AdLoadingText", gm.AdLoadingPanel.get(), "");
  gm.WashingBar = &kit.panel("WashingBar", &hud);
  gm.WashingFillBar = &kit.image("WashingFillBar", gm.WashingBar.get(), "FillBar");
  gm.WashingFillBar->setFillAmount(0.0f);
  gm.RepairingBar = &kit.panel("RepairingBar", &hud);
  gm.repairingFillBar = &kit.image("repairingFillBar", gm.RepairingBar.get(), "FillBar");
  gm.repairingFillBar->setFillAmount(0.0f);
  gm.PoliceCheckPopUp = &kit.panel("PoliceCheckPopUp", &hud);
  kit.text("Title", gm.PoliceCheckPopUp.get(), "Police Check");
  gm.GetVehiclePopUp = &kit.panel("GetVehiclePopUp", &hud);
  kit.text("Title", gm.GetVehiclePopUp.get(), "Get this bus for free");
  gm.CrashPopUp = &kit.panel("CrashPopUp", &hud);
  gm.ParkingGameStatsPanel = &kit.panel("ParkingGameStatsPanel", &hud);
}

void GameplayCanvas::buildEffects(SceneKit& kit, GameManager& gm) {
  GameObject& effects = kit.object("Effects");
  gm.GoldCoinBlast = &kit.panel("GoldCoinBlast", &effects);
  gm.DiamondBlast = &kit.panel("DiamondBlast", &effects);
  gm.ConfettiBlastRainbowParticle = &kit.panel("ConfettiBlastRainbowParticle", &effects);
  for (const char* name : {"SadEmoji", "CryingEmoji", "AngryEmoji"}) {
    gm.Crashparticles.emplace_back(&kit.panel(name, &effects));
  }
  for (const char* name : {"HappyEmoji", "LaughingEmoji", "HeartEyesEmoji"}) {
    gm.HappyEmojiesParticles.emplace_back(&kit.panel(name, &effects));
  }
}

}  // namespace fb
