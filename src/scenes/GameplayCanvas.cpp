#include "scenes/GameplayCanvas.h"

#include "ads/RewardOffer.h"
#include "content/GameContent.h"
#include "engine/Engine.h"
#include "play/GameManager.h"
#include "progress/CoinBalanceText.h"
#include "scenes/EffectsBuilder.h"
#include "scenes/GameplayPanels.h"
#include "scenes/ScreenAnchors.h"
#include "scenes/UiPlacements.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"

namespace fb {

void GameplayCanvas::build(SceneKit& kit, GameManager& gm) {
  GameObject& canvas = kit.object("GamePlayCanvas");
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
  UiPlacements::apply(canvas, GameContent::defaultDir() / "ui" / "gameplay.json",
                      Engine::current().log());
}

namespace {
using namespace anchor;

Text& placedText(SceneKit& kit, const std::string& name, GameObject& parent,
                 const std::string& content, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  Text& t = kit.text(name, &parent, content);
  SceneKit::layout(t.gameObject(), anchor, at, size);
  return t;
}

// The pedals on the right, the steering on the left, as a phone held sideways is driven.
struct ControlPlace {
  const char* name;
  glm::vec2 anchor;
  glm::vec2 at;
  glm::vec2 size;
};
constexpr ControlPlace kControls[] = {
    {"Accelerate", kBottomRight, {-40, -40}, {150, 170}},
    {"Brake", kBottomRight, {-210, -40}, {150, 130}},
    {"SteerLeft", kBottomLeft, {40, -40}, {150, 150}},
    {"SteerRight", kBottomLeft, {210, -40}, {150, 150}},
    {"SteeringWheel", kBottomLeft, {40, -200}, {200, 200}},
};
}  // namespace

void GameplayCanvas::buildHud(SceneKit& kit, GameManager& gm, GameObject& hud) {
  // Below the top banner's strip; the goal in two lines between the pause button and the
  // controls' button, wrapped when long.
  gm.LevelText = &placedText(kit, "LevelText", hud, "Level", kTop, {0, 58}, {420, 50});
  gm._leveldescription = &placedText(kit, "_leveldescription", hud, "", kTop, {0, 112}, {640, 64});
  gm.Passengers = &placedText(kit, "Passengers", hud, "0", kTopLeft, {30, 100}, {220, 44});
  gm.CrashText = &placedText(kit, "CrashText", hud, "0 /5", kTopLeft, {30, 150}, {220, 44});
  gm.GameCash = &placedText(kit, "GameCash", hud, "0", kTopRight, {-30, 24}, {240, 54});
  gm.GameCash->gameObject().addComponent<CoinBalanceText>();
  Button& door = kit.button("DoorButton", &hud, "Door");
  SceneKit::layout(door.gameObject(), kBottomRight, {-390, -40}, {170, 100});
  door.onClick.bind(gm, "DoorControl");
  gm.DoorButton = &door.gameObject();
  gm.DoorButton->setActive(false);
  Button& pause = kit.button("PauseButton", &hud, "Pause");
  SceneKit::layout(pause.gameObject(), kTopLeft, {30, 24}, {140, 62});
  pause.onClick.bind(gm, "Pause");
}

void GameplayCanvas::buildControls(SceneKit& kit, GameManager& gm, GameObject& hud) {
  GameObject& controls = kit.object("ControlButtons", &hud);
  gm.ControlButtons = &controls.addComponent<CanvasGroup>();
  for (const ControlPlace& place : kControls) {
    SceneKit::layout(kit.button(place.name, &controls).gameObject(), place.anchor, place.at,
                     place.size);
  }
  Button& change = kit.button("ControlChangeButton", &controls);
  SceneKit::layout(change.gameObject(), kTopRight, {-30, 92}, {170, 60});
  change.onClick.bind(gm, "ChangeControls");
  gm.ControlChangeButton = change.gameObject().getComponent<Image>();
  gm.ControlsSprite = {"ControlGyro", "ControlTouchButtons", "ControlSteeringWheel"};
}

void GameplayCanvas::buildPopUps(SceneKit& kit, GameManager& gm, GameObject& hud) {
  gm.AdLoadingPanel = &kit.panel("AdLoadingPanel", &hud);
  gm.AdLoadingText =
      &placedText(kit, "AdLoadingText", *gm.AdLoadingPanel, "", kCentre, {0, 0}, {800, 70});
  gm.WashingBar = &kit.panel("WashingBar", &hud);
  gm.WashingFillBar = &kit.image("WashingFillBar", gm.WashingBar.get(), "FillBar");
  SceneKit::layout(gm.WashingFillBar->gameObject(), kBottom, {0, -200}, {560, 40});
  gm.WashingFillBar->setFillAmount(0.0f);
  gm.RepairingBar = &kit.panel("RepairingBar", &hud);
  gm.repairingFillBar = &kit.image("repairingFillBar", gm.RepairingBar.get(), "FillBar");
  SceneKit::layout(gm.repairingFillBar->gameObject(), kBottom, {0, -200}, {560, 40});
  gm.repairingFillBar->setFillAmount(0.0f);
  gm.PoliceCheckPopUp = &kit.panel("PoliceCheckPopUp", &hud);
  placedText(kit, "Title", *gm.PoliceCheckPopUp, "Police Check", kTop, {0, 160}, {600, 70});
  gm.CrashPopUp = &kit.panel("CrashPopUp", &hud);
  gm.ParkingGameStatsPanel = &kit.panel("ParkingGameStatsPanel", &hud);
}

// With the panels: opened after the level-complete panel, it stacks over it.
void GameplayCanvas::buildVehicleOffer(SceneKit& kit, GameManager& gm, GameObject& canvas) {
  GameObject& getVehicle = kit.panel("GetVehiclePopUp", &canvas);
  gm.GetVehiclePopUp = &getVehicle;
  GameplayPanels::card(getVehicle);
  kit.text("Title", &getVehicle, "Get this bus for free");
  kit.button("GetVehicleAdButton", &getVehicle, "Watch Ad").onClick.bind(gm, "WatchAdToGetVehicle");
  RewardOffer::on(getVehicle, gm, &GameManager::isBusReward);
  SceneKit::closesOnClick(kit.button("GetVehicleCloseButton", &getVehicle, "X"), getVehicle);
}

// Played over the view, wherever the bus is: a burst a few metres ahead of the camera.
void GameplayCanvas::buildEffects(SceneKit& kit, GameManager& gm) {
  GameObject& effects = kit.object("Effects");
  auto burst = [&kit, &effects](const char* name, const glm::vec4& color) {
    GameObject& o = kit.panel(name, &effects);
    EffectsBuilder::pickUp(o, color);
    return &o;
  };
  gm.GoldCoinBlast = burst("GoldCoinBlast", {1.0f, 0.8f, 0.1f, 1.0f});
  gm.DiamondBlast = burst("DiamondBlast", {0.3f, 0.95f, 1.0f, 1.0f});
  gm.ConfettiBlastRainbowParticle = burst("ConfettiBlastRainbowParticle", {1.0f, 0.3f, 0.6f, 1.0f});
  EffectsBuilder::confetti(*gm.ConfettiBlastRainbowParticle);
  for (const char* name : {"SadEmoji", "CryingEmoji", "AngryEmoji"}) {
    gm.Crashparticles.emplace_back(burst(name, {0.3f, 0.5f, 1.0f, 1.0f}));
  }
  for (const char* name : {"HappyEmoji", "LaughingEmoji", "HeartEyesEmoji"}) {
    gm.HappyEmojiParticles.emplace_back(burst(name, {1.0f, 0.9f, 0.2f, 1.0f}));
  }
}

}  // namespace fb
