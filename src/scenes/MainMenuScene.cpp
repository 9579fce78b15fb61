#include "scenes/MainMenuScene.h"

#include "ads/Banner.h"
#include "frontend/ExitController.h"
#include "frontend/InventoryController.h"
#include "frontend/LevelSelection.h"
#include "frontend/LoadingController.h"
#include "frontend/MainMenuManager.h"
#include "frontend/ModeSelection.h"
#include "frontend/OnButtonClick.h"
#include "frontend/SettingsController.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/PulseTween.h"
#include "platform/Slider.h"
#include "scenes/BusCatalog.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundRig.h"

namespace fb {

namespace {
// Panel names in CanvasList order; the logic uses 0, 2, 4, 6, 7 and 8.
constexpr const char* kPanels[] = {"MainPanel",     "ModeSelectionPanel",  "LevelSelectionPanel",
                                   "SettingsPanel", "Inventory",           "ExitPanel",
                                   "FreeCashPanel", "NotEnoughCoinsPanel", "FakeLoadingPanel"};

Button& menuButton(SceneKit& kit, const std::string& name, GameObject* parent,
                   const std::string& caption) {
  return kit.button(name, parent, caption, /*gameplayClick=*/false);
}

// Not named bind: with a std::string argument, lookup would find std::bind instead.
void bindOp(Button& button, Component& target, const std::string& op, OpArg arg = {}) {
  if (!button.onClick.bind(target, op, std::move(arg))) {
    Engine::current().log().error(target.classInfo().name() + " has no operation " + op);
  }
}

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
  menu.AdsCountText = &kit.text("AdsCountText", &unlock.gameObject(), "0/10");
}

void backButton(SceneKit& kit, MainMenuManager& menu, GameObject& panel) {
  bindOp(menuButton(kit, "BackButton", &panel, "Back"), menu, "BackBTnClik");
}

void buildModeSelection(SceneKit& kit, MainMenuManager& menu, GameObject& panel,
                        ModeSelection& modes, InventoryController& garage) {
  const char* names[] = {"CityModeButton", "OffRoadModeButton", "SnowModeButton", "FreeModeButton",
                         "ParkingModeButton"};
  const char* captions[] = {"City", "Off Road", "Snow", "Free Drive", "Parking"};
  for (int mode = 0; mode < 5; ++mode) {
    Button& b = menuButton(kit, names[mode], &panel, captions[mode]);
    bindOp(b, modes, "SelectMode", mode);
    if (mode == 3) bindOp(b, garage, "Display");
  }
  backButton(kit, menu, panel);
}

void buildLevelGrid(SceneKit& kit, MainMenuManager& menu, GameObject& panel, LevelSelection& grid,
                    InventoryController& garage) {
  GameObject& container = kit.object("LevelGrid", &panel);
  grid.panelToAttachButtonsTo = &container;
  GameObject& prefab = kit.object("LevelButtonTemplate", &panel, false);
  kit.object("Selected", &prefab, false);
  kit.text("Number", &prefab, "0");
  kit.object("Lock", &prefab, false);
  prefab.addComponent<Image>().sprite = "LevelButton";
  Button& b = prefab.addComponent<Button>();
  bindOp(b, garage, "Display");
  prefab.addComponent<OnButtonClick>();
  grid.buttonPrefab = &prefab;
  backButton(kit, menu, panel);
}

void buildGarage(SceneKit& kit, MainMenuManager& menu, GameObject& panel,
                 InventoryController& garage, LevelSelection& grid, const BusCatalog& buses) {
  GameObject& showroom = kit.object("Showroom", &panel);
  for (std::size_t i = 0; i < buses.buses().size(); ++i) {
    const BusSpec& bus = buses.buses()[i];
    GameObject& item = kit.object(bus.name, &showroom, false);
    garage.Items.emplace_back(&item);
    garage.InventoryItems.push_back(InventoryItem{&kit.object("Selected", &item, false),
                                                  &kit.object("Lock", &item, false), bus.price});
    garage.WeaponsStates.push_back(
        InventoryItemStats{bus.stats[0], bus.stats[1], bus.stats[2], 0.0f});
  }
  for (const char* bar : {"SpeedBar", "HandlingBar", "CapacityBar"}) {
    garage.WeaponsStatsFillBar.emplace_back(&kit.image(bar, &panel, "StatBar"));
  }
  bindOp(menuButton(kit, "NextBusButton", &panel, ">"), garage, "SelectInventoryItem", 1);
  bindOp(menuButton(kit, "PreviousBusButton", &panel, "<"), garage, "SelectInventoryItem", -1);
  Button& buy = menuButton(kit, "Buy", &panel, "Buy");
  bindOp(buy, garage, "BuyInventoryItem", std::string("cash"));
  Button& video = menuButton(kit, "WatchVideo", &panel, "Watch Video");
  bindOp(video, garage, "BuyInventoryItem", std::string("ad"));
  Button& next = menuButton(kit, "Next", &panel, "Drive");
  bindOp(next, grid, "Play");
  garage.Buy = &buy.gameObject();
  garage.WatchVideo = &video.gameObject();
  garage.Next = &next.gameObject();
  garage.PriceText = &kit.text("PriceText", &panel, "0");
  Button& back = menuButton(kit, "BackButton", &panel, "Back");
  bindOp(back, garage, "cancelInventoryItem");
  bindOp(back, menu, "BackBTnClik");
}

void buildFreeCash(SceneKit& kit, MainMenuManager& menu, GameObject& panel) {
  const char* captions[] = {"500", "1000", "1500", "2000", "3000"};
  for (int i = 1; i <= 5; ++i) {
    Button& offer = menuButton(kit, "FreeCash" + std::to_string(i), &panel,
                               std::string(captions[i - 1]) + " Coins");
    bindOp(offer, menu, "GetFreeCash", i);
    offer.gameObject().addComponent<PulseTween>();
    menu.ShopButtons.emplace_back(&offer);
  }
  backButton(kit, menu, panel);
}

// A slider over the audio volume range that reports each move to the settings controller.
Slider& volumeSlider(SceneKit& kit, GameObject& parent, const char* name,
                     SettingsController& controller, const char* op) {
  Slider& slider = kit.object(name, &parent).addComponent<Slider>();
  slider.onValueChanged.bind(controller, op);
  return slider;
}

void buildSettings(SceneKit& kit, MainMenuManager& menu, GameObject& panel) {
  SettingsController& controller = panel.addComponent<SettingsController>();
  controller.MasterSliderVol = &volumeSlider(kit, panel, "SoundSlider", controller, "MasterVol");
  controller.MusicSliderVol = &volumeSlider(kit, panel, "MusicSlider", controller, "MusicVol");
  backButton(kit, menu, panel);
}

void buildExit(SceneKit& kit, GameObject& panel) {
  ExitController& exit = panel.addComponent<ExitController>();
  kit.text("Title", &panel, "Leave Farebox?");
  bindOp(menuButton(kit, "YesButton", &panel, "Yes"), exit, "Yes");
  bindOp(menuButton(kit, "NoButton", &panel, "No"), exit, "No");
}
}  // namespace

void MainMenuScene::build(World& world, const BusCatalog& buses) {
  SceneKit kit(world);
  SoundRig::buildMenu(kit);
  GameObject& canvas = kit.object("MainMenuCanvas");
  canvas.addComponent<Canvas>();
  MainMenuManager& menu = canvas.addComponent<MainMenuManager>();
  for (const char* name : kPanels) menu.CanvasList.emplace_back(&kit.panel(name, &canvas));
  GameObject* panels[9];
  for (int i = 0; i < 9; ++i) panels[i] = menu.panel(i);
  panels[0]->setActive(true);
  panels[0]->addComponent<Banner>();  // both banners on the root panel, no interstitial
  menu.GameCashText = &kit.text("GameCashText", &canvas, "0");

  GameObject& grid = kit.object("LevelSelection", &canvas);
  LevelSelection& levels = grid.addComponent<LevelSelection>();
  ModeSelection& modes = kit.object("ModeSelection", &canvas).addComponent<ModeSelection>();
  modes.levelSelection = &levels;
  InventoryController& garage = panels[4]->addComponent<InventoryController>();

  buildRoot(kit, menu, *panels[0]);
  buildModeSelection(kit, menu, *panels[1], modes, garage);
  buildLevelGrid(kit, menu, *panels[2], levels, garage);
  buildSettings(kit, menu, *panels[3]);
  buildGarage(kit, menu, *panels[4], garage, levels, buses);
  buildExit(kit, *panels[5]);
  buildFreeCash(kit, menu, *panels[6]);
  kit.text("Title", panels[7], "Not Enough Coins");
  kit.text("Title", panels[8], "Loading...");

  LoadingController& loading = canvas.addComponent<LoadingController>();
  loading.ContainerGo = &kit.panel("LoadingPanel", &canvas);
  loading.TimeToLoad = 1.0f;
}

}  // namespace fb
