#include "scenes/MainMenuScene.h"

#include <string_view>

#include "ads/RewardOffer.h"
#include "content/BusCatalog.h"
#include "content/GameContent.h"
#include "content/PlayerTexts.h"
#include "engine/Engine.h"
#include "frontend/ExitController.h"
#include "frontend/InventoryController.h"
#include "frontend/LevelSelection.h"
#include "frontend/MainMenuManager.h"
#include "frontend/ModeSelection.h"
#include "frontend/OnButtonClick.h"
#include "frontend/SettingsController.h"
#include "play/Banner.h"
#include "progress/CoinBalanceText.h"
#include "scenes/ControlsSection.h"
#include "scenes/GarageBuilder.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenAnchors.h"
#include "scenes/SoundRig.h"
#include "scenes/UiPlacements.h"
#include "sdk/tween/PulseTween.h"
#include "ui/Canvas.h"
#include "ui/RectLayout.h"
#include "ui/Slider.h"

namespace fb {

namespace {
// Panel names in CanvasList order; the logic uses 0, 2, 4, 6, 7 and 8.
constexpr const char* kPanels[] = {"MainPanel",     "ModeSelectionPanel",  "LevelSelectionPanel",
                                   "SettingsPanel", "Inventory",           "ExitPanel",
                                   "FreeCashPanel", "NotEnoughCoinsPanel", "FakeLoadingPanel"};

// Over the menu's canvas (0), under the scenes' loading screen (50).
constexpr int kShortLoadingOrder = 40;

Button& menuButton(SceneKit& kit, const std::string& name, GameObject* parent,
                   const std::string& caption) {
  return kit.button(name, parent, caption, /*gameplayClick=*/false);
}

using namespace anchor;

// Not named bind: with a std::string argument, lookup would find std::bind instead. A binding
// that fails is an error line from the listeners.
void bindOp(Button& button, Component& target, const std::string& op, OpArg arg = {}) {
  button.onClick.bind(target, op, std::move(arg));
}

// A phone's title screen: a big play button in the middle, the shop on the left, the rest in
// the corners (where each goes is data/ui/menu.json's).
void buildRoot(SceneKit& kit, MainMenuManager& menu, GameObject& root) {
  kit.text("Title", &root, "Farebox");
  bindOp(menuButton(kit, "PlayButton", &root, "Play"), menu, "OnclickBtn", 1);
  bindOp(menuButton(kit, "SettingsButton", &root, "Settings"), menu, "OnclickBtn", 3);
  bindOp(menuButton(kit, "FreeCashButton", &root, "Free Cash"), menu, "OnclickBtn", 6);
  bindOp(menuButton(kit, "ExitButton", &root, "Exit"), menu, "OnclickBtn", 5);
  bindOp(menuButton(kit, "Get1000CoinsButton", &root, "1000 Coins"), menu, "Get1000Coins");
  bindOp(menuButton(kit, "RateUsButton", &root, "Rate Us"), menu, "RateUs");
  bindOp(menuButton(kit, "MoreGamesButton", &root, "More Games"), menu, "MoreGames");
  Button& unlock = menuButton(kit, "UnlockAllGameButton", &root, "Unlock Everything");
  bindOp(unlock, menu, "UnlockAllGamePressed");
  menu.UnlockAllGameButton = &unlock.gameObject();
  RewardOffer::on(root, menu, &MainMenuManager::IsGet1000Coins);
  RewardOffer::on(root, menu, &MainMenuManager::isUnlockAllGame);
  menu.AdsCountText = &kit.text("AdsCountText", &unlock.gameObject(), "0/10");
}

void backButton(SceneKit& kit, MainMenuManager& menu, GameObject& panel) {
  bindOp(menuButton(kit, "BackButton", &panel, "Back"), menu, "BackBTnClik");
}

// A card per world: its picture (`data/ui/pictures`, made by `tools/worldpictures.sh`) over
// its name, five in a row across the middle.
struct ModeCard {
  const char* button;
  const char* caption;
  const char* picture;
};
constexpr ModeCard kModeCards[] = {
    {"CityModeButton", "City", "picture.city"},
    {"OffRoadModeButton", "Off Road", "picture.offroad"},
    {"SnowModeButton", "Snow", "picture.snow"},
    {"FreeModeButton", "Free Drive", "picture.free"},
    {"ParkingModeButton", "Parking", "picture.parking"},
};

void buildModeSelection(SceneKit& kit, MainMenuManager& menu, GameObject& panel,
                        ModeSelection& modes, InventoryController& garage) {
  kit.text("Title", &panel, "Choose where to drive");
  for (int mode = 0; mode < 5; ++mode) {
    const ModeCard& card = kModeCards[mode];
    Button& b = menuButton(kit, card.button, &panel, card.caption);
    kit.image("Picture", &b.gameObject(), card.picture);
    bindOp(b, modes, "SelectMode", mode);
    if (mode == 3) bindOp(b, garage, "Display");
  }
  backButton(kit, menu, panel);
}

// A level button's markers, drawn over it in its corners: in the child order LevelSelection
// reads (0 selected, 1 number, 2 lock, 3 completed, 4 best stars).
struct Marker {
  const char* name;
  const char* sprite;
};
constexpr Marker kLevelMarkers[] = {
    {"Selected", "icon.selected"},
    {"Lock", "icon.lock"},
    {"Done", "icon.tick"},
};

void buildLevelGrid(SceneKit& kit, MainMenuManager& menu, GameObject& panel, LevelSelection& grid,
                    InventoryController& garage) {
  kit.text("Title", &panel, "Choose a level");
  grid.starsTotal = &kit.text("StarsTotal", &panel, "");
  GameObject& container = kit.object("LevelGrid", &panel);
  grid.panelToAttachButtonsTo = &container;
  GameObject& prefab = kit.object("LevelButtonTemplate", &panel, false);
  auto marker = [&](const Marker& m) {
    kit.image(m.name, &prefab, m.sprite).gameObject().setActive(false);
  };
  marker(kLevelMarkers[0]);
  kit.text("Number", &prefab, "0");
  marker(kLevelMarkers[1]);
  marker(kLevelMarkers[2]);
  kit.text("Stars", &prefab, "").gameObject().setActive(false);
  prefab.addComponent<Image>().sprite = "LevelButton";
  Button& b = prefab.addComponent<Button>();
  SceneKit::clickSound(prefab, /*gameplayClick=*/false);
  bindOp(b, garage, "Display");
  prefab.addComponent<OnButtonClick>();
  grid.buttonPrefab = &prefab;
  backButton(kit, menu, panel);
}

// The offers in a grid of their own, so the panel keeps the whole screen for its back button.
void buildFreeCash(SceneKit& kit, MainMenuManager& menu, GameObject& panel) {
  GameObject& grid = kit.object("FreeCashOffers", &panel);
  const char* captions[] = {"500", "1000", "1500", "2000", "3000"};
  for (int i = 1; i <= 5; ++i) {
    Button& offer = menuButton(kit, "FreeCash" + std::to_string(i), &grid,
                               std::string(captions[i - 1]) + " Coins");
    bindOp(offer, menu, "GetFreeCash", i);
    offer.gameObject().addComponent<PulseTween>();
    menu.ShopButtons.emplace_back(&offer);
  }
  RewardOffer::on(panel, menu, &MainMenuManager::isGetFreeCash);
  backButton(kit, menu, panel);
}

// A slider over the audio volume range that reports each move to the settings controller.
Slider& volumeSlider(SceneKit& kit, GameObject& parent, const char* name,
                     SettingsController& controller, const char* op) {
  Slider& slider = kit.object(name, &parent).addComponent<Slider>();
  slider.onValueChanged.bind(controller, op);
  return slider;
}

// Across the top, under the back button and the coins: the window's settings, which the window
// captions and steps (`DisplayMenu`); without a window they say what they set and do nothing.
constexpr const char* kDisplaySettings[][2] = {{"size", "Window size"},
                                               {"fullscreen", "Full screen"},
                                               {"vsync", "Vsync"},
                                               {"frameCap", "Frame cap"}};

void buildDisplay(SceneKit& kit, GameObject& panel) {
  GameObject& section = kit.object("DisplaySection", &panel);
  for (const auto& [setting, caption] : kDisplaySettings) {
    menuButton(kit, std::string(MainMenuScene::kDisplayPrefix) + setting, &section, caption);
  }
}

void buildSettings(SceneKit& kit, MainMenuManager& menu, GameObject& panel) {
  SettingsController& controller = panel.addComponent<SettingsController>();
  controller.MasterSliderVol = &volumeSlider(kit, panel, "SoundSlider", controller, "MasterVol");
  controller.MusicSliderVol = &volumeSlider(kit, panel, "MusicSlider", controller, "MusicVol");
  Button& graphics = menuButton(kit, "GraphicsButton", &panel, "Graphics: Auto");
  bindOp(graphics, controller, "ChangeGraphics");
  GameObject* caption = graphics.gameObject().find("Caption");
  controller.GraphicsText = caption ? caption->getComponent<Text>() : nullptr;
  buildDisplay(kit, panel);
  ControlsSection::build(kit, menu, panel);
  backButton(kit, menu, panel);
}

void buildExit(SceneKit& kit, GameObject& panel) {
  ExitController& exit = panel.addComponent<ExitController>();
  kit.text("Title", &panel, "Leave Farebox?");
  bindOp(menuButton(kit, "YesButton", &panel, "Yes"), exit, "Yes");
  bindOp(menuButton(kit, "NoButton", &panel, "No"), exit, "No");
}

// The short wait on the way into and out of the garage, drawn as the scenes' loading screen is:
// the whole screen, its words and a bar that fills.
void buildShortLoading(SceneKit& kit, MainMenuManager& menu, GameObject& panel) {
  panel.addComponent<Image>();
  kit.text("Title", &panel, "Loading...");
  menu.FakeLoadingFill = &kit.image("LoadingBar", &panel, "LoadingBar");
}
}  // namespace

void MainMenuScene::build(World& world, const BusCatalog& buses, const PlayerTexts& texts) {
  SceneKit kit(world);
  SoundRig::buildMenu(kit);
  GameObject& canvas = kit.object("MainMenuCanvas");
  canvas.addComponent<Canvas>();
  MainMenuManager& menu = canvas.addComponent<MainMenuManager>();
  // The short loading screen covers the garage, which opens after it: on a canvas of its own
  // over the menu's, or the garage's panel, the later opened, would stack above it.
  GameObject& shortLoading = kit.object("ShortLoadingCanvas");
  shortLoading.addComponent<Canvas>().sortingOrder = kShortLoadingOrder;
  for (const char* name : kPanels) {
    GameObject* parent = std::string_view(name) == "FakeLoadingPanel" ? &shortLoading : &canvas;
    menu.CanvasList.emplace_back(&kit.panel(name, parent));
  }
  GameObject* panels[9];
  for (int i = 0; i < 9; ++i) panels[i] = menu.panel(i);
  panels[0]->setActive(true);
  panels[0]->addComponent<Banner>();  // both banners on the root panel, no interstitial
  menu.GameCashText = &kit.text("GameCashText", &canvas, "0");
  menu.GameCashText->gameObject().addComponent<CoinBalanceText>();

  GameObject& grid = kit.object("LevelSelection", &canvas);
  LevelSelection& levels = grid.addComponent<LevelSelection>();
  ModeSelection& modes = kit.object("ModeSelection", &canvas).addComponent<ModeSelection>();
  modes.levelSelection = &levels;
  InventoryController& garage = panels[4]->addComponent<InventoryController>();

  buildRoot(kit, menu, *panels[0]);
  buildModeSelection(kit, menu, *panels[1], modes, garage);
  buildLevelGrid(kit, menu, *panels[2], levels, garage);
  buildSettings(kit, menu, *panels[3]);
  GarageBuilder::Exits garageExits = GarageBuilder::build(kit, *panels[4], garage, buses);
  bindOp(garageExits.back, menu, "BackBTnClik");
  bindOp(garageExits.drive, levels, "Play");
  buildExit(kit, *panels[5]);
  buildFreeCash(kit, menu, *panels[6]);
  kit.text("Title", panels[7], "Not Enough Coins");
  buildShortLoading(kit, menu, *panels[8]);
  const std::filesystem::path placements = GameContent::defaultDir() / "ui" / "menu.json";
  UiPlacements::apply(canvas, placements, Engine::current().log());
  UiPlacements::apply(shortLoading, placements, Engine::current().log());

  LoadingScreen::build(kit, texts.tips);
}

}  // namespace fb
