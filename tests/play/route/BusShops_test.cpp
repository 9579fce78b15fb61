// Washing and repairing the bus: the fill bar over six seconds, the shop's effects and the
// confetti at the end.

#include "look/Animator.h"
#include "play/route/RepairingShopHandler.h"
#include "play/route/RouteFixture.h"
#include "play/route/ServiceShopHandler.h"
#include "progress/DataController.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"

namespace fb::test {
namespace {

// At this rate the six seconds of a bar take 180 frames, hence steps of 1/180.
constexpr double kThirtyFps = 1.0 / 30.0;

// Names are used throughout: the tag makes the volume a shop, pay is the method handed to invoke
// by name, and bar and fill are the scene objects to watch.
struct Shop {
  const char* name;
  const char* tag;
  const char* pay;
  const char* bar;
  const char* fill;
};

void PrintTo(const Shop& shop, std::ostream* os) {
  *os << shop.name;
}

class Shops : public RouteFixture {
 protected:
  /// A shop with two effects and a mechanic, entered by the bus, paid for at 30 frames a second.
  void visit(const Shop& shop) {
    drive(0, 0);
    GameObject& building = engine.world().create(shop.name);
    // The building gets both handlers, so the same setup serves a wash and a repair; the tag of
    // the volume decides which one is used.
    auto& washer = building.addComponent<ServiceShopHandler>();
    auto& garage = building.addComponent<RepairingShopHandler>();
    for (int i = 0; i < 2; ++i) {
      GameObject& effect = engine.world().create("Effect" + std::to_string(i + 1), &building);
      // The effects start hidden, so those shown later were turned on by the shop. Both handlers
      // and the test refer to the same two objects.
      effect.setActive(false);
      washer.ServiceShopParticles.emplace_back(&effect);
      garage.RepairShopParticles.emplace_back(&effect);
      particles.emplace_back(&effect);
    }
    mechanic = &engine.world().create("Mechanic", &building).addComponent<Animator>();
    garage.MechanicAnimators.emplace_back(mechanic);
    // The volume is a child of the building, where the bus finds the handler.
    enter(volume(shop.tag, &building));
    DataController::instance()->AddCoins(1000);
    // Paid during a frame, so the bar's steps line up with the frames: a call asked for now runs
    // in the second frame from here.
    gm().invoke(shop.pay, 0.0);
    engine.frame(kThirtyFps);
    engine.frame(kThirtyFps);
  }
  // Indices of the effects now visible: 0 and 1 while the shop works, none afterwards.
  std::vector<int> effects() { return shown(particles); }

  // Null until visit has run.
  Animator* mechanic = nullptr;
  std::vector<Ref<GameObject>> particles;
};

class ShopBars : public Shops, public ::testing::WithParamInterface<Shop> {};

TEST_P(ShopBars, TheBarFillsInStepsOfOneHundredEightiethThenTheBusDrivesOn) {
  const Shop& shop = GetParam();
  visit(shop);
  Image& fill = *object(shop.fill).getComponent<Image>();
  EXPECT_TRUE(active(shop.bar));
  EXPECT_EQ(effects(), (std::vector<int>{0, 1}));
  EXPECT_FALSE(gm().ControlButtons->interactable);
  std::vector<float> fills{fill.fillAmount()};
  // The limit of 400 ends the loop if the bar should fail to close, well above the 180 frames
  // expected.
  while (active(shop.bar) && fills.size() < 400) {
    engine.frame(kThirtyFps);
    fills.push_back(fill.fillAmount());
  }
  EXPECT_NEAR(fills.front(), 1.0f / 180.0f, 1e-5f);
  // The last frame writes nothing: it only finds the bar full.
  ASSERT_GE(fills.size(), 3u);
  EXPECT_EQ(fills[fills.size() - 2], 1.0f);
  EXPECT_EQ(fills.back(), 1.0f);
  // One frame of slack either way, as adding 1/180 over and over in floating point may reach 1 a
  // step early or late.
  EXPECT_NEAR(static_cast<double>(fills.size() - 1), 180.0, 1.0);
  // Leaves out the last two entries: the step that ends at exactly 1 may be shorter, and the frame
  // after it adds nothing.
  for (std::size_t i = 1; i + 2 < fills.size(); ++i) {
    EXPECT_NEAR(fills[i] - fills[i - 1], 1.0f / 180.0f, 1e-4f) << "frame " << i;
  }
  EXPECT_FALSE(active(shop.bar));
  EXPECT_TRUE(effects().empty());
  EXPECT_TRUE(gm().ControlButtons->interactable);
  // Back at zero, so the next wash or repair starts with an empty bar.
  EXPECT_EQ(bridge().initialFillAmount, 0.0f);
  EXPECT_TRUE(active("ConfettiBlastRainbowParticle"));
  // The confetti lasts one second: still there after 29 frames, gone with the thirtieth.
  for (int i = 0; i < 29; ++i) engine.frame(kThirtyFps);
  EXPECT_TRUE(active("ConfettiBlastRainbowParticle"));
  engine.frame(kThirtyFps);
  EXPECT_FALSE(active("ConfettiBlastRainbowParticle"));
}

INSTANTIATE_TEST_SUITE_P(Shops, ShopBars,
                         ::testing::Values(Shop{"Wash", "ServiceShopPark", "PayServiceByCash",
                                                "WashingBar", "WashingFillBar"},
                                           Shop{"Repair", "RepairTrigger", "PayReapirByCash",
                                                "RepairingBar", "repairingFillBar"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Shops, TheMechanicsWeldOnlyWhileTheBusIsRepaired) {
  visit(Shop{"Repair", "RepairTrigger", "PayReapirByCash", "RepairingBar", "repairingFillBar"});
  EXPECT_TRUE(mechanic->getBool("isWelding"));
  // After 120 frames, or four seconds, the repair is still running; after 240, or eight, the six
  // seconds are over.
  for (int i = 0; i < 120; ++i) engine.frame(kThirtyFps);
  EXPECT_TRUE(mechanic->getBool("isWelding"));
  for (int i = 0; i < 120; ++i) engine.frame(kThirtyFps);
  EXPECT_FALSE(mechanic->getBool("isWelding"));
}

TEST_F(Shops, AWashStartedWithoutAShopStillFillsItsBar) {
  drive(0, 0);
  // Started directly with no shop entered, so there are no effects to play. The bar must still run
  // to its end and close.
  bridge().ServiceStart();
  seconds(6.1);
  EXPECT_EQ(object("WashingFillBar").getComponent<Image>()->fillAmount(), 1.0f);
  EXPECT_FALSE(active("WashingBar"));
}

}  // namespace
}  // namespace fb::test
