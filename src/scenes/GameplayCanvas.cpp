#include "scenes/GameplayCanvas.h"

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "play/GameManager.h"
#include "scenes/GameplayPanels.h"

namespace fb {

void GameplayCanvas::build(SceneKit& kit, GameManager& gm) {
  GameObject& canvas = kit.object("GamePlayCanvas");
  canvas.addComponent<Canvas>().sortingOrder = 10;
  GameplayPanels::build(kit, gm, canvas);
  GameObject& hud = kit.object("HUD");
  hud.addComponent<Canvas>();
  buildHud(kit, gm, hud);
  buildControls(kit, gm, hud);
  buildPopUps(kit, gm, hud);
  buildEffects(kit, gm);
  gm.HudnavigationCanvas = &kit.object("HudnavigationCanvas");
  gm.HudnavigationCanvas->addComponent<Canvas>();
}

void GameplayCanvas::buildHud(SceneKit& kit, GameManager& gm, GameObject& hud) {
  gm.LevelText = &kit.text("LevelText", &hud, "Level");
  gm._leveldescription = &kit.text("_leveldescription", &hud, "");
  gm.Passengers = &kit.text("Passengers", &hud, "0");
  gm.CrashText = &kit.text("CrashText", &hud, "0 /5");
  gm.GameCash = &kit.text("GameCash", &hud, "0");
  Button& door = kit.button("DoorButton", &hud, "Door");
  door.onClick.bind(gm, "DoorControl");
  gm.DoorButton = &door.gameObject();
  gm.DoorButton->setActive(false);
  kit.button("PauseButton", &hud, "Pause").onClick.bind(gm, "Pause");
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
  GameObject& getVehicle = kit.panel("GetVehiclePopUp", &hud);
  gm.GetVehiclePopUp = &getVehicle;
  kit.text("Title", &getVehicle, "Get this bus for free");
  kit.button("GetVehicleAdButton", &getVehicle, "Watch Ad").onClick.bind(gm, "WatchAdToGetVehicle");
  SceneKit::closesOnClick(kit.button("GetVehicleCloseButton", &getVehicle, "X"), getVehicle);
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
