// The first level's hints: each shown at its moment, gone once the player does what it says,
// remembered in the save store, and never shown to a player who has done it before.

#include "play/FirstHints.h"

#include "physics/RigidBody.h"
#include "play/route/RouteFixture.h"
#include "progress/DataController.h"
#include "store/PrefStore.h"

namespace fb::test {
namespace {

class FirstHintsTest : public RouteFixture {
 protected:
  FirstHints& hints() { return *object("FirstHints").getComponent<FirstHints>(); }
  // The hint on the screen: its moment's name, or "" when none shows.
  std::string hint() {
    const FirstHints::Moment* m = hints().shown();
    if (!m) {
      EXPECT_FALSE(active("HintPanel"));
      return "";
    }
    EXPECT_TRUE(active("HintPanel"));
    EXPECT_EQ(text("HintText"), hints().texts[static_cast<std::size_t>(*m)]);
    return FirstHints::kIds[static_cast<std::size_t>(*m)];
  }
  bool remembered(const std::string& id) {
    return engine.service<PrefStore>().hasKey("hintSeen." + id);
  }
  // The bus stands `metres` beside the stop it is driving to, at rest.
  void standBeforeBay(float metres) {
    GameObject* bay = nullptr;
    for (const Ref<GameObject>& end : level().Destinations) {
      if (!bay && end->activeInHierarchy()) bay = end.get();
    }
    ASSERT_NE(bay, nullptr);
    glm::vec3 at = bay->transform().position() + glm::vec3(metres, 0.5f, 0.0f);
    bus().transform().setPosition(at);
    if (auto* body = bus().getComponent<RigidBody>()) body->velocity = glm::vec3(0.0f);
    frames(2);
  }
};

TEST_F(FirstHintsTest, EachMomentOfTheFirstStopIsHintedUntilDoneAndRemembered) {
  drive(0, 0);
  standBeforeBay(20.0f);
  EXPECT_EQ(hint(), "") << "not over the level's start";
  object("LevelStartPanel").setActive(false);
  standBeforeBay(FirstHints::kNearBay + 60.0f);
  EXPECT_EQ(hint(), "") << "far from the bay";
  standBeforeBay(20.0f);
  EXPECT_EQ(hint(), "brakeIntoBay");
  EXPECT_FALSE(text("HintText").empty());

  enter(volume("ParkBus"));
  frames(1);
  EXPECT_EQ(hint(), "") << "parked in the bay, the getting-ready panel asks for a tap";
  EXPECT_TRUE(remembered("brakeIntoBay"));

  gm().GettingReadyStartClick();
  frames(1);
  EXPECT_EQ(hint(), "openDoors");
  gm().DoorControl();
  frames(1);
  EXPECT_TRUE(remembered("openDoors"));
  EXPECT_EQ(hint(), "waitForPassengers");

  for (int s = 0; s < 40 && !active("DoorButton"); ++s) seconds(1);
  ASSERT_TRUE(active("DoorButton")) << "every passenger boarded";
  frames(1);
  EXPECT_TRUE(remembered("waitForPassengers"));
  EXPECT_EQ(hint(), "closeDoors");
  gm().DoorControl();
  frames(1);
  EXPECT_EQ(hint(), "");
  EXPECT_TRUE(remembered("closeDoors"));

  // The next bay: the player knows how to stop now.
  standBeforeBay(20.0f);
  EXPECT_EQ(hint(), "");
}

TEST_F(FirstHintsTest, TheTollIsHintedUntilPaid) {
  drive(0, 0);
  object("LevelStartPanel").setActive(false);
  standBeforeBay(FirstHints::kNearBay + 60.0f);
  DataController::instance()->AddCoins(GameManager::kTollPrice);
  gm().panel(GameManager::TollPanel)->setActive(true);
  frames(1);
  EXPECT_EQ(hint(), "payToll");
  gm().PayTollByCash();
  frames(1);
  EXPECT_EQ(hint(), "");
  EXPECT_TRUE(remembered("payToll"));
}

TEST_F(FirstHintsTest, APlayerWhoHasDoneItIsNotToldAgain) {
  engine.service<PrefStore>().setInt("hintSeen.brakeIntoBay", 1);
  engine.service<PrefStore>().setString("hintSeen.payToll", "edited");  // any value counts
  drive(0, 0);
  object("LevelStartPanel").setActive(false);
  standBeforeBay(20.0f);
  EXPECT_EQ(hint(), "");
  gm().panel(GameManager::TollPanel)->setActive(true);
  frames(1);
  EXPECT_EQ(hint(), "");
}

TEST_F(FirstHintsTest, OnlyTheFirstCityLevelHints) {
  for (auto [mode, level] : {std::pair{0, 1}, std::pair{2, 0}}) {
    drive(mode, level);
    object("LevelStartPanel").setActive(false);
    standBeforeBay(20.0f);
    EXPECT_FALSE(hints().enabled()) << mode << " " << level;
    EXPECT_EQ(hint(), "") << mode << " " << level;
  }
}

}  // namespace
}  // namespace fb::test
