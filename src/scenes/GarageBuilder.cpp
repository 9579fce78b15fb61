/*
 * Puts the bus showroom and its controls together and wires both to one `InventoryController`.
 * `build` makes the showroom and turntable first, then one item for each catalogue bus, filling
 * the controller's lists side by side, and last the texts, bars and buttons, placed from the
 * constant tables. Clicks reach the controller as operations bound by name, and the browse buttons
 * also call the turntable. The controller is handed the widgets it works with, while the back and
 * drive buttons are returned for the caller to bind.
 */
#include "scenes/GarageBuilder.h"

#include <string>

#include "ads/RewardOffer.h"
#include "content/BusCatalog.h"
#include "frontend/InventoryController.h"
#include "frontend/ParkedBus.h"
#include "look/ModelPose.h"
#include "poses/Turntable.h"
#include "scenes/MenuDepot.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenAnchors.h"

namespace fb {

namespace {
using namespace anchor;

// The garage's places on the reference screen, round the turntable in the middle of it.
struct Placed {
  const char* name;
  // The words on a button or text; for the lock it is the image's name instead.
  const char* caption;
  glm::vec2 anchor;
  // Offset from the anchor, x to the right and y down, so places on the right or bottom edge use
  // negative values to come inwards.
  glm::vec2 at;
  glm::vec2 size;
};
// The name under the top banner's place.
constexpr Placed kGarageName{"BusName", "", kTop, {0, 64}, {640, 72}};
constexpr Placed kGaragePrice{"PriceText", "0", kBottom, {0, -40}, {200, 56}};
constexpr Placed kGarageLock{"LockIcon", "icon.lock", kBottom, {-130, -44}, {48, 48}};
// Row order matters: the bars join the controller's list in this order, so speed is index 0,
// handling 1 and capacity 2.
constexpr Placed kGarageStats[] = {
    {"SpeedBar", "Speed", kBottomLeft, {40, -160}, {280, 34}},
    {"HandlingBar", "Handling", kBottomLeft, {40, -114}, {280, 34}},
    {"CapacityBar", "Capacity", kBottomLeft, {40, -68}, {280, 34}},
};
constexpr float kStatLabelWidth = 150;
// `build` picks these rows by number: 0 and 1 browse, 2 buys, 3 watches a video, 4 drives, 5 goes
// back. Moving a row means changing those numbers too. "Buy" and "Next" fill the same rectangle,
// so they would cover each other if both were shown.
constexpr Placed kGarageButtons[] = {
    {"NextBusButton", ">", kRight, {-30, 0}, {96, 96}},
    {"PreviousBusButton", "<", kLeft, {30, 0}, {96, 96}},
    {"Buy", "Buy", kBottomRight, {-30, -30}, {260, 84}},
    {"WatchVideo", "Watch Video", kBottomRight, {-30, -126}, {260, 72}},
    {"Next", "Drive", kBottomRight, {-30, -30}, {260, 84}},
    {"BackButton", "Back", kTopLeft, {30, 24}, {150, 60}},
};

Button& placedButton(SceneKit& kit, GameObject& parent, const Placed& p) {
  Button& b = kit.button(p.name, &parent, p.caption, /*gameplayClick=*/false);
  SceneKit::layout(b.gameObject(), p.anchor, p.at, p.size);
  return b;
}

// Not named bind: with a std::string argument, lookup would find std::bind instead.
void bindOp(Button& button, Component& target, const std::string& op, OpArg arg = {}) {
  button.onClick.bind(target, op, std::move(arg));
}

Button& garageButton(SceneKit& kit, GameObject& panel, int index) {
  return placedButton(kit, panel, kGarageButtons[index]);
}

Text& placedText(SceneKit& kit, GameObject& panel, const Placed& p) {
  Text& t = kit.text(p.name, &panel, p.caption);
  SceneKit::layout(t.gameObject(), p.anchor, p.at, p.size);
  return t;
}

void buildStatBars(SceneKit& kit, GameObject& panel, InventoryController& garage) {
  for (const Placed& stat : kGarageStats) {
    Text& label = kit.text(std::string(stat.name) + "Label", &panel, stat.caption);
    SceneKit::layout(label.gameObject(), stat.anchor, stat.at, {kStatLabelWidth, stat.size.y});
    Image& fill = kit.image(stat.name, &panel, "StatBar");
    // The bar starts where its label ends: with the label at x 40 and 150 wide, the bar starts at
    // 190 and keeps its full width of 280.
    SceneKit::layout(fill.gameObject(), stat.anchor, stat.at + glm::vec2(kStatLabelWidth, 0),
                     stat.size);
    garage.WeaponsStatsFillBar.emplace_back(&fill);
  }
}

}  // namespace

GarageBuilder::Exits GarageBuilder::build(SceneKit& kit, GameObject& panel,
                                          InventoryController& garage, const BusCatalog& buses) {
  GameObject& showroom = kit.object("Showroom");
  showroom.addComponent<ParkedBus>().garage = &garage;
  Turntable& turntable = MenuDepot::build(kit, showroom, panel);
  for (std::size_t i = 0; i < buses.buses().size(); ++i) {
    const BusSpec& bus = buses.buses()[i];
    GameObject& item = kit.object(bus.name, &showroom, false);
    RewardOffer::on(item, garage, &InventoryController::isBuyVehicle);  // the bus on show
    // Its wheels on the turntable's floor, its headlamps on as they are on the road.
    SceneKit::model(item, bus.model);
    item.addComponent<ModelPose>().light("lamp_head", true);
    // Each pass adds one entry to each of the four lists, so an index means the same bus in all of
    // them. Skipping a bus in one list would shift the names, prices or stats of those after it.
    garage.Items.emplace_back(&item);
    garage.BusNames.push_back(bus.name);
    garage.InventoryItems.push_back(InventoryItem{&kit.object("Selected", &item, false),
                                                  &kit.object("Lock", &item, false), bus.price});
    // The catalogue's three stats go in by position; the fourth value is fixed at 0 and has no bar
    // here.
    garage.WeaponsStates.push_back(
        InventoryItemStats{bus.stats[0], bus.stats[1], bus.stats[2], 0.0f});
  }
  garage.BusName = &placedText(kit, panel, kGarageName);
  buildStatBars(kit, panel, garage);
  for (int i : {0, 1}) {  // the next bus, or the one before, is shown round
    Button& browse = garageButton(kit, panel, i);
    // Row 0 steps forward by 1 and row 1 back by 1 through the items.
    bindOp(browse, garage, "SelectInventoryItem", i == 0 ? 1 : -1);
    // The click handler keeps a `Ref` and looks the turntable up on each click, so it does nothing
    // once the turntable is gone.
    Ref<Turntable> table(&turntable);
    browse.onClick.add([table] {
      if (Turntable* t = table.get()) t->Present();
    });
  }
  Button& buy = garageButton(kit, panel, 2);
  bindOp(buy, garage, "BuyInventoryItem", std::string("cash"));
  Button& video = garageButton(kit, panel, 3);
  // The same operation as the buy button, told apart only by its argument, "cash" or "ad".
  bindOp(video, garage, "BuyInventoryItem", std::string("ad"));
  // No operation is bound to this button here: it goes out as `drive`, and the caller decides what
  // it starts.
  Button& next = garageButton(kit, panel, 4);
  garage.Buy = &buy.gameObject();
  garage.WatchVideo = &video.gameObject();
  garage.Next = &next.gameObject();
  garage.PriceText = &placedText(kit, panel, kGaragePrice);
  Image& lock = kit.image(kGarageLock.name, &panel, kGarageLock.caption);
  SceneKit::layout(lock.gameObject(), kGarageLock.anchor, kGarageLock.at, kGarageLock.size);
  garage.LockIcon = &lock.gameObject();
  Button& back = garageButton(kit, panel, 5);
  // The controller's cancel is already bound when the caller adds its own action to this button.
  bindOp(back, garage, "cancelInventoryItem");
  return {back, next};
}

}  // namespace fb
