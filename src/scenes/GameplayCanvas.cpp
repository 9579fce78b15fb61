/*
 * Builds the driving interface as three canvases and a group of view effects, stores the pieces in
 * the level controller's fields and binds buttons to its operations by name. The panels and the
 * vehicle offer share one canvas; the counters, controls and pop-ups share another. build() fills
 * both before it applies the placement file to them. Later builders rely on the result: the first
 * hints look up the object named HUD and the level start panel.
 */
#include "scenes/GameplayCanvas.h"

#include "ads/RewardOffer.h"
#include "content/GameContent.h"
#include "engine/Engine.h"
#include "play/GameManager.h"
#include "progress/CoinBalanceText.h"
#include "scenes/EffectsBuilder.h"
#include "scenes/GameplayPanels.h"
#include "scenes/UiPlacements.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"

namespace fb {

void GameplayCanvas::build(SceneKit& kit, GameManager& gm) {
  GameObject& canvas = kit.object("GamePlayCanvas");
  // This canvas alone is given a sorting order here; the HUD and navigation canvases keep the
  // default.
  canvas.addComponent<Canvas>().sortingOrder = 10;
  GameplayPanels::build(kit, gm, canvas);
  buildVehicleOffer(kit, gm, canvas);
  GameObject& hud = kit.object("HUD");
  hud.addComponent<Canvas>();
  buildHud(kit, gm, hud);
  buildControls(kit, gm, hud);
  buildPopUps(kit, gm, hud);
  buildEffects(kit, gm);
  gm.HudnavigationCanvas = &kit.object("HudnavigationCanvas");
  gm.HudnavigationCanvas->addComponent<Canvas>();
  // One file serves both canvases. It is applied after their children exist, so an object added to
  // them below these calls would miss its placement.
  const std::filesystem::path placements = GameContent::defaultDir() / "ui" / "gameplay.json";
  UiPlacements::apply(canvas, placements, Engine::current().log());
  UiPlacements::apply(hud, placements, Engine::current().log());
}

namespace {
// The pedals on the right, the steering on the left, as a phone held sideways is driven; where
// each goes is data/ui/gameplay.json's.
constexpr const char* kControls[] = {"Accelerate", "Brake", "SteerLeft", "SteerRight",
                                     "SteeringWheel"};
}  // namespace

void GameplayCanvas::buildHud(SceneKit& kit, GameManager& gm, GameObject& hud) {
  gm.LevelText = &kit.text("LevelText", &hud, "Level");
  gm._leveldescription = &kit.text("_leveldescription", &hud, "");
  gm.Passengers = &kit.text("Passengers", &hud, "0");
  gm.CrashText = &kit.text("CrashText", &hud, "0 /5");
  gm.GameCash = &kit.text("GameCash", &hud, "0");
  gm.GameCash->gameObject().addComponent<CoinBalanceText>();
  Button& door = kit.button("DoorButton", &hud, "Door");
  // Operations are bound by string: renaming one in the controller still compiles but leaves this
  // button with the old name.
  door.onClick.bind(gm, "DoorControl");
  gm.DoorButton = &door.gameObject();
  // The door button starts hidden. The field holds the whole object, so showing it brings the
  // caption along.
  gm.DoorButton->setActive(false);
  Button& pause = kit.button("PauseButton", &hud, "Pause");
  pause.onClick.bind(gm, "Pause");
}

void GameplayCanvas::buildControls(SceneKit& kit, GameManager& gm, GameObject& hud) {
  GameObject& controls = kit.object("ControlButtons", &hud);
  gm.ControlButtons = &controls.addComponent<CanvasGroup>();
  for (const char* name : kControls) {
    // No words: the window draws each control as what it is, with its keys.
    kit.text("Caption", &kit.button(name, &controls).gameObject(), "");
  }
  Button& change = kit.button("ControlChangeButton", &controls);
  change.onClick.bind(gm, "ChangeControls");
  // The field takes the button's Image, not its object as DoorButton does.
  gm.ControlChangeButton = change.gameObject().getComponent<Image>();
  gm.ControlsSprite = {"ControlGyro", "ControlTouchButtons", "ControlSteeringWheel"};
}

void GameplayCanvas::buildPopUps(SceneKit& kit, GameManager& gm, GameObject& hud) {
  // Where a pop-up has children, its field is set first, because the field is then read back as
  // their parent.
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
  gm.CrashPopUp = &kit.panel("CrashPopUp", &hud);
  gm.ParkingGameStatsPanel = &kit.panel("ParkingGameStatsPanel", &hud);
}

// With the panels: opened after the level-complete panel, it stacks over it.
void GameplayCanvas::buildVehicleOffer(SceneKit& kit, GameManager& gm, GameObject& canvas) {
  GameObject& getVehicle = kit.panel("GetVehiclePopUp", &canvas);
  gm.GetVehiclePopUp = &getVehicle;
  // The same card as the gameplay panels, though this pop-up takes no slot in the controller's
  // panel list.
  GameplayPanels::card(getVehicle);
  kit.text("Title", &getVehicle, "Get this bus for free");
  kit.button("GetVehicleAdButton", &getVehicle, "Watch Ad").onClick.bind(gm, "WatchAdToGetVehicle");
  // isBusReward plays the part that `pending` plays for the paid offers in GameplayPanels.
  RewardOffer::on(getVehicle, gm, &GameManager::isBusReward);
  SceneKit::closesOnClick(kit.button("GetVehicleCloseButton", &getVehicle, "X"), getVehicle);
}

// Played over the view, wherever the bus is: a burst a few metres ahead of the camera.
void GameplayCanvas::buildEffects(SceneKit& kit, GameManager& gm) {
  GameObject& effects = kit.object("Effects");
  // Makes one burst object and returns its address for the controller's fields. The end colour
  // follows from `color`: gold {1, 0.8, 0.1, 1} fades to {0.8, 0.64, 0.08, 0}.
  auto burst = [&kit, &effects](const char* name, const glm::vec4& color) {
    GameObject& o = kit.panel(name, &effects);
    EffectsBuilder::pickUp(o, color);
    return &o;
  };
  gm.GoldCoinBlast = burst("GoldCoinBlast", {1.0f, 0.8f, 0.1f, 1.0f});
  gm.DiamondBlast = burst("DiamondBlast", {0.3f, 0.95f, 1.0f, 1.0f});
  gm.ConfettiBlastRainbowParticle = burst("ConfettiBlastRainbowParticle", {1.0f, 0.3f, 0.6f, 1.0f});
  // Must come after burst(): confetti() finds that emitter and changes it in place, doubling its
  // burst and varying its hue. On an object without an emitter it would make one of its own,
  // without the pink set above.
  EffectsBuilder::confetti(*gm.ConfettiBlastRainbowParticle);
  // These three share one blue and differ in name alone.
  for (const char* name : {"SadEmoji", "CryingEmoji", "AngryEmoji"}) {
    gm.Crashparticles.emplace_back(burst(name, {0.3f, 0.5f, 1.0f, 1.0f}));
  }
  for (const char* name : {"HappyEmoji", "LaughingEmoji", "HeartEyesEmoji"}) {
    gm.HappyEmojiParticles.emplace_back(burst(name, {1.0f, 0.9f, 0.2f, 1.0f}));
  }
}

}  // namespace fb
