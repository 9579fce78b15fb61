#include "scenes/MainMenuScene.h"

#include <string_view>

#include "ads/RewardOffer.h"
#include "content/BusCatalog.h"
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
#include "scenes/GarageBuilder.h"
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
constexpr glm::vec2 kModeCardSize{228, 200};
constexpr float kModeCardStep = 240;
constexpr glm::vec2 kModePictureAt{0, 10};
constexpr glm::vec2 kModePictureSize{208, 124};
constexpr glm::vec2 kModeCaptionAt{0, -8};
constexpr glm::vec2 kModeCaptionSize{208, 48};
constexpr glm::vec2 kScreenTitleAt{0, 70};
constexpr glm::vec2 kScreenTitleSize{640, 56};

void screenTitle(SceneKit& kit, GameObject& panel, const std::string& title) {
  SceneKit::layout(kit.text("Title", &panel, title).gameObject(), kTop, kScreenTitleAt,
                   kScreenTitleSize);
}

void buildModeSelection(SceneKit& kit, MainMenuManager& menu, GameObject& panel,
                        ModeSelection& modes, InventoryController& garage) {
  screenTitle(kit, panel, "Choose where to drive");
  for (int mode = 0; mode < 5; ++mode) {
    const ModeCard& card = kModeCards[mode];
    glm::vec2 at(kModeCardStep * static_cast<float>(mode - 2), 0.0f);
    Button& b = placedButton(kit, card.button, panel, card.caption, kCentre, at, kModeCardSize);
    if (GameObject* caption = b.gameObject().find("Caption")) {
      SceneKit::layout(*caption, kBottom, kModeCaptionAt, kModeCaptionSize);
    }
    Image& picture = kit.image("Picture", &b.gameObject(), card.picture);
    SceneKit::layout(picture.gameObject(), kTop, kModePictureAt, kModePictureSize);
    bindOp(b, modes, "SelectMode", mode);
    if (mode == 3) bindOp(b, garage, "Display");
  }
  backButton(kit, menu, panel);
}

// A level button's markers, drawn over it in its corners: in the child order LevelSelection
// reads (0 selected, 1 number, 2 lock, 3 completed).
struct Marker {
  const char* name;
  const char* sprite;
  glm::vec2 anchor;
  glm::vec2 at;
  glm::vec2 size;
};
constexpr Marker kLevelMarkers[] = {
    {"Selected", "icon.selected", kCentre, {0, 0}, {130, 110}},
    {"Lock", "icon.lock", kBottomRight, {-6, -6}, {38, 38}},
    {"Done", "icon.tick", kTopRight, {-6, 6}, {34, 34}},
};

void buildLevelGrid(SceneKit& kit, MainMenuManager& menu, GameObject& panel, LevelSelection& grid,
                    InventoryController& garage) {
  screenTitle(kit, panel, "Choose a level");
  GameObject& container = kit.object("LevelGrid", &panel);
  RectLayout& cells = SceneKit::layout(container, kCentre, {0, 40}, {1000, 540});
  cells.flow = RectLayout::Flow::Grid;
  cells.cell = {130, 110};
  cells.spacing = 18;
  grid.panelToAttachButtonsTo = &container;
  GameObject& prefab = kit.object("LevelButtonTemplate", &panel, false);
  auto marker = [&](const Marker& m) {
    GameObject& o = kit.image(m.name, &prefab, m.sprite).gameObject();
    SceneKit::layout(o, m.anchor, m.at, m.size);
    o.setActive(false);
  };
  marker(kLevelMarkers[0]);
  kit.text("Number", &prefab, "0");
  marker(kLevelMarkers[1]);
  marker(kLevelMarkers[2]);
  prefab.addComponent<Image>().sprite = "LevelButton";
  Button& b = prefab.addComponent<Button>();
  SceneKit::clickSound(prefab, /*gameplayClick=*/false);
  bindOp(b, garage, "Display");
  prefab.addComponent<OnButtonClick>();
  grid.buttonPrefab = &prefab;
  backButton(kit, menu, panel);
}

// A screen's element: its name (and caption or sprite) and its place on the reference screen.
struct Placed {
  const char* name;
  const char* caption;
  glm::vec2 anchor;
  glm::vec2 at;
  glm::vec2 size;
};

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

// Across the top, under the back button and the coins: the window's settings, which the window
// captions and steps (`DisplayMenu`); without a window they say what they set and do nothing.
constexpr Placed kDisplayRow{"DisplaySection", "", kTop, {0, 96}, {1220, 76}};
constexpr float kDisplayButtonWidth = 285;
constexpr float kDisplayGap = 10;
constexpr const char* kDisplaySettings[][2] = {{"size", "Window size"},
                                               {"fullscreen", "Full screen"},
                                               {"vsync", "Vsync"},
                                               {"frameCap", "Frame cap"}};

void buildDisplay(SceneKit& kit, GameObject& panel) {
  GameObject& section = kit.object(kDisplayRow.name, &panel);
  RectLayout& row = SceneKit::layout(section, kDisplayRow.anchor, kDisplayRow.at, kDisplayRow.size);
  row.flow = RectLayout::Flow::Grid;
  row.cell = {kDisplayButtonWidth, kDisplayRow.size.y - 2 * kDisplayGap};
  row.spacing = kDisplayGap;
  for (const auto& [setting, caption] : kDisplaySettings) {
    menuButton(kit, std::string(MainMenuScene::kDisplayPrefix) + setting, &section, caption);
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
  buildDisplay(kit, panel);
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

void MainMenuScene::build(World& world, const BusCatalog& buses, const PlayerTexts& texts) {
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
  GarageBuilder::Exits garageExits = GarageBuilder::build(kit, *panels[4], garage, buses);
  bindOp(garageExits.back, menu, "BackBTnClik");
  bindOp(garageExits.drive, levels, "Play");
  buildExit(kit, *panels[5]);
  buildFreeCash(kit, menu, *panels[6]);
  for (int i : {7, 8}) {
    Text& title = kit.text("Title", panels[i], i == 7 ? "Not Enough Coins" : "Loading...");
    SceneKit::layout(title.gameObject(), kCentre, {0, 0}, {800, 90});
  }

  LoadingScreen::build(kit, texts.tips);
}

}  // namespace fb
