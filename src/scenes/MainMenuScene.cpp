#include "scenes/MainMenuScene.h"

#include <string_view>

#include "ads/RewardOffer.h"
#include "content/BusCatalog.h"
#include "engine/Engine.h"
#include "frontend/ExitController.h"
#include "frontend/InventoryController.h"
#include "frontend/LevelSelection.h"
#include "frontend/MainMenuManager.h"
#include "frontend/ModeSelection.h"
#include "frontend/OnButtonClick.h"
#include "frontend/SettingsController.h"
#include "look/CameraView.h"
#include "look/ModelPose.h"
#include "play/Banner.h"
#include "progress/CoinBalanceText.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenAnchors.h"
#include "scenes/SoundRig.h"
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

Button& menuButton(SceneKit& kit, const std::string& name, GameObject* parent,
                   const std::string& caption) {
  return kit.button(name, parent, caption, /*gameplayClick=*/false);
}

using namespace anchor;

Button& placedButton(SceneKit& kit, const std::string& name, GameObject& parent,
                     const std::string& caption, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  Button& b = menuButton(kit, name, &parent, caption);
  SceneKit::layout(b.gameObject(), anchor, at, size);
  return b;
}

// Not named bind: with a std::string argument, lookup would find std::bind instead. A binding
// that fails is an error line from the listeners.
void bindOp(Button& button, Component& target, const std::string& op, OpArg arg = {}) {
  button.onClick.bind(target, op, std::move(arg));
}

// A phone's title screen: a big play button in the middle, the shop on the left, the rest in
// the corners.
void buildRoot(SceneKit& kit, MainMenuManager& menu, GameObject& root) {
  SceneKit::layout(kit.text("Title", &root, "Farebox").gameObject(), kTop, {0, 70}, {700, 110});
  GameObject& r = root;
  bindOp(placedButton(kit, "PlayButton", r, "Play", kCentre, {0, 40}, {380, 120}), menu,
         "OnclickBtn", 1);
  bindOp(placedButton(kit, "SettingsButton", r, "Settings", kTopLeft, {30, 100}, {220, 72}), menu,
         "OnclickBtn", 3);
  bindOp(placedButton(kit, "FreeCashButton", r, "Free Cash", kLeft, {30, -50}, {240, 80}), menu,
         "OnclickBtn", 6);
  bindOp(placedButton(kit, "ExitButton", r, "Exit", kTopLeft, {30, 24}, {150, 60}), menu,
         "OnclickBtn", 5);
  bindOp(placedButton(kit, "Get1000CoinsButton", r, "1000 Coins", kLeft, {30, 50}, {240, 80}), menu,
         "Get1000Coins");
  bindOp(placedButton(kit, "RateUsButton", r, "Rate Us", kBottomRight, {-30, -30}, {220, 72}), menu,
         "RateUs");
  bindOp(
      placedButton(kit, "MoreGamesButton", r, "More Games", kBottomRight, {-30, -116}, {220, 72}),
      menu, "MoreGames");
  Button& unlock = placedButton(kit, "UnlockAllGameButton", r, "Unlock Everything", kBottom,
                                {0, -62}, {420, 80});
  bindOp(unlock, menu, "UnlockAllGamePressed");
  menu.UnlockAllGameButton = &unlock.gameObject();
  RewardOffer::on(root, menu, &MainMenuManager::IsGet1000Coins);
  RewardOffer::on(root, menu, &MainMenuManager::isUnlockAllGame);
  menu.AdsCountText = &kit.text("AdsCountText", &unlock.gameObject(), "0/10");
  SceneKit::layout(menu.AdsCountText->gameObject(), kRight, {-12, 0}, {80, 32});
}

void backButton(SceneKit& kit, MainMenuManager& menu, GameObject& panel) {
  bindOp(placedButton(kit, "BackButton", panel, "Back", kTopLeft, {30, 24}, {150, 60}), menu,
         "BackBTnClik");
}

void buildModeSelection(SceneKit& kit, MainMenuManager& menu, GameObject& panel,
                        ModeSelection& modes, InventoryController& garage) {
  const char* names[] = {"CityModeButton", "OffRoadModeButton", "SnowModeButton", "FreeModeButton",
                         "ParkingModeButton"};
  const char* captions[] = {"City", "Off Road", "Snow", "Free Drive", "Parking"};
  for (int mode = 0; mode < 5; ++mode) {
    glm::vec2 at(240.0f * static_cast<float>(mode - 2), 0.0f);
    Button& b = placedButton(kit, names[mode], panel, captions[mode], kCentre, at, {220, 180});
    bindOp(b, modes, "SelectMode", mode);
    if (mode == 3) bindOp(b, garage, "Display");
  }
  backButton(kit, menu, panel);
}

void buildLevelGrid(SceneKit& kit, MainMenuManager& menu, GameObject& panel, LevelSelection& grid,
                    InventoryController& garage) {
  GameObject& container = kit.object("LevelGrid", &panel);
  RectLayout& cells = SceneKit::layout(container, kCentre, {0, 40}, {1000, 540});
  cells.flow = RectLayout::Flow::Grid;
  cells.cell = {130, 110};
  cells.spacing = 18;
  grid.panelToAttachButtonsTo = &container;
  GameObject& prefab = kit.object("LevelButtonTemplate", &panel, false);
  kit.object("Selected", &prefab, false);
  kit.text("Number", &prefab, "0");
  kit.object("Lock", &prefab, false);
  prefab.addComponent<Image>().sprite = "LevelButton";
  Button& b = prefab.addComponent<Button>();
  SceneKit::clickSound(prefab, /*gameplayClick=*/false);
  bindOp(b, garage, "Display");
  prefab.addComponent<OnButtonClick>();
  grid.buttonPrefab = &prefab;
  backButton(kit, menu, panel);
}

// The browsed bus stands on a turntable floor, seen from the front corner.
void buildShowroom(SceneKit& kit, GameObject& panel, GameObject& showroom) {
  GameObject& floor = kit.object("ShowroomFloor", &panel);
  floor.transform().setLocalPosition({0.0f, -0.2f, 0.0f});
  SceneKit::look(floor, Look::Shape::Box, {0.35f, 0.37f, 0.42f, 1.0f}, {30.0f, 0.2f, 30.0f});
  GameObject& eye = kit.object("ShowroomCamera", &panel);
  eye.transform().setLocalPosition({9.0f, 4.5f, 11.0f});
  CameraView& view = eye.addComponent<CameraView>();
  view.mode = CameraView::Mode::LookAt;
  view.target = &showroom;
  view.fieldOfView = 50.0f;
}

void buildGarage(SceneKit& kit, MainMenuManager& menu, GameObject& panel,
                 InventoryController& garage, LevelSelection& grid, const BusCatalog& buses) {
  GameObject& showroom = kit.object("Showroom", &panel);
  buildShowroom(kit, panel, showroom);
  for (std::size_t i = 0; i < buses.buses().size(); ++i) {
    const BusSpec& bus = buses.buses()[i];
    GameObject& item = kit.object(bus.name, &showroom, false);
    RewardOffer::on(item, garage, &InventoryController::isBuyVehicle);  // the bus on show
    // Its wheels on the turntable's floor, its headlamps on as they are on the road.
    SceneKit::model(item, bus.model);
    item.addComponent<ModelPose>().light("lamp_head", true);
    garage.Items.emplace_back(&item);
    garage.InventoryItems.push_back(InventoryItem{&kit.object("Selected", &item, false),
                                                  &kit.object("Lock", &item, false), bus.price});
    garage.WeaponsStates.push_back(
        InventoryItemStats{bus.stats[0], bus.stats[1], bus.stats[2], 0.0f});
  }
  float row = -160.0f;
  for (const char* bar : {"SpeedBar", "HandlingBar", "CapacityBar"}) {
    Image& fill = kit.image(bar, &panel, "StatBar");
    SceneKit::layout(fill.gameObject(), kBottomLeft, {40, row}, {340, 34});
    garage.WeaponsStatsFillBar.emplace_back(&fill);
    row += 46.0f;
  }
  bindOp(placedButton(kit, "NextBusButton", panel, ">", kRight, {-30, 0}, {96, 96}), garage,
         "SelectInventoryItem", 1);
  bindOp(placedButton(kit, "PreviousBusButton", panel, "<", kLeft, {30, 0}, {96, 96}), garage,
         "SelectInventoryItem", -1);
  Button& buy = placedButton(kit, "Buy", panel, "Buy", kBottomRight, {-30, -30}, {260, 84});
  bindOp(buy, garage, "BuyInventoryItem", std::string("cash"));
  Button& video =
      placedButton(kit, "WatchVideo", panel, "Watch Video", kBottomRight, {-30, -126}, {260, 72});
  bindOp(video, garage, "BuyInventoryItem", std::string("ad"));
  Button& next = placedButton(kit, "Next", panel, "Drive", kBottomRight, {-30, -30}, {260, 84});
  bindOp(next, grid, "Play");
  garage.Buy = &buy.gameObject();
  garage.WatchVideo = &video.gameObject();
  garage.Next = &next.gameObject();
  garage.PriceText = &kit.text("PriceText", &panel, "0");
  SceneKit::layout(garage.PriceText->gameObject(), kBottom, {0, -40}, {320, 56});
  Button& back = placedButton(kit, "BackButton", panel, "Back", kTopLeft, {30, 24}, {150, 60});
  bindOp(back, garage, "cancelInventoryItem");
  bindOp(back, menu, "BackBTnClik");
}

// The offers in a grid of their own, so the panel keeps the whole screen for its back button.
void buildFreeCash(SceneKit& kit, MainMenuManager& menu, GameObject& panel) {
  GameObject& grid = kit.object("FreeCashOffers", &panel);
  RectLayout& offers = SceneKit::layout(grid, kCentre, {0, 40}, {1200, 260});
  offers.flow = RectLayout::Flow::Grid;
  offers.cell = {220, 110};
  offers.spacing = 16;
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
  float y = std::string_view(name) == "SoundSlider" ? -50.0f : 50.0f;
  SceneKit::layout(slider.gameObject(), kCentre, {120, y}, {520, 44});
  return slider;
}

// The bindings the window keeps in the store, by their store names, in the order shown.
constexpr const char* kBindings[] = {"throttle", "reverse", "steerLeft",  "steerRight", "brake",
                                     "door",     "back",    "screenshot", "fullscreen"};

// Below the volumes and above the banner: a title cell, then a cell per binding.
void buildControls(SceneKit& kit, GameObject& panel) {
  GameObject& section = kit.object("ControlsSection", &panel);
  RectLayout& grid = SceneKit::layout(section, kBottom, {0, -85}, {1240, 190});
  grid.flow = RectLayout::Flow::Grid;
  grid.cell = {290, 50};
  grid.spacing = 10;
  kit.text("ControlsTitle", &section, "Controls");
  for (const char* binding : kBindings) {
    menuButton(kit, std::string(MainMenuScene::kRebindPrefix) + binding, &section, binding);
  }
}

void buildSettings(SceneKit& kit, MainMenuManager& menu, GameObject& panel) {
  SettingsController& controller = panel.addComponent<SettingsController>();
  controller.MasterSliderVol = &volumeSlider(kit, panel, "SoundSlider", controller, "MasterVol");
  controller.MusicSliderVol = &volumeSlider(kit, panel, "MusicSlider", controller, "MusicVol");
  Button& graphics =
      placedButton(kit, "GraphicsButton", panel, "Graphics: Auto", kCentre, {120, -150}, {520, 56});
  bindOp(graphics, controller, "ChangeGraphics");
  GameObject* caption = graphics.gameObject().find("Caption");
  controller.GraphicsText = caption ? caption->getComponent<Text>() : nullptr;
  buildControls(kit, panel);
  backButton(kit, menu, panel);
}

void buildExit(SceneKit& kit, GameObject& panel) {
  ExitController& exit = panel.addComponent<ExitController>();
  SceneKit::layout(kit.text("Title", &panel, "Leave Farebox?").gameObject(), kCentre, {0, -80},
                   {700, 80});
  bindOp(placedButton(kit, "YesButton", panel, "Yes", kCentre, {-140, 40}, {240, 80}), exit, "Yes");
  bindOp(placedButton(kit, "NoButton", panel, "No", kCentre, {140, 40}, {240, 80}), exit, "No");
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
  SceneKit::layout(menu.GameCashText->gameObject(), kTopRight, {-30, 24}, {260, 56});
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
  buildGarage(kit, menu, *panels[4], garage, levels, buses);
  buildExit(kit, *panels[5]);
  buildFreeCash(kit, menu, *panels[6]);
  for (int i : {7, 8}) {
    Text& title = kit.text("Title", panels[i], i == 7 ? "Not Enough Coins" : "Loading...");
    SceneKit::layout(title.gameObject(), kCentre, {0, 0}, {800, 90});
  }

  LoadingScreen::build(kit);
}

}  // namespace fb
