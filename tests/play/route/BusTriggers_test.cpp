// The bus entering tagged trigger volumes: what each tag does, and the details that matter of
// each row (the toll's own volume, the checkpoint, the shops, the hill).

#include "look/Animator.h"
#include "physics/RigidBody.h"
#include "play/route/RepairingShopHandler.h"
#include "play/route/RouteFixture.h"
#include "play/route/ServiceShopHandler.h"
#include "progress/DataController.h"
#include "vehicle/VehicleController.h"

namespace fb::test {
namespace {

struct Row {
  const char* tag;
  int panel;  // the panel slot shown, or -1
  // Whether the volume is used up, as a coin is, or stays for another visit.
  bool volumeHidden;
  int coins;  // coins gained
  bool frozen;
  // Braking raises the drag for a while; frozen makes the body kinematic. A tag can ask for both,
  // for one or for neither.
  bool braking;
  // The sounds in the order they are expected to play.
  Names sounds;
};

void PrintTo(const Row& row, std::ostream* os) {
  *os << row.tag;
}

class TriggerRows : public RouteFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(TriggerRows, EachTagDoesItsOwnThingAndNothingElse) {
  const Row& row = GetParam();
  drive(0, 0);
  int coins = DataController::instance()->coins();
  std::vector<bool> panels;
  // Records all panels before the trigger and then changes the one slot the row names. Comparing
  // every slot afterwards also catches a panel that opened or closed without being asked to.
  for (int slot = 0; slot < GameManager::kSlots; ++slot) panels.push_back(panelShown(slot));
  if (row.panel >= 0) panels[static_cast<std::size_t>(row.panel)] = true;
  Collider& v = volume(row.tag, nullptr, glm::vec3(3, 0, 4));

  enter(v);
  // The collider is remembered even for tags that do nothing else.
  EXPECT_EQ(bridge().colliderEnter.get(), &v);
  for (int slot = 0; slot < GameManager::kSlots; ++slot) {
    EXPECT_EQ(panelShown(slot), panels[static_cast<std::size_t>(slot)]) << "panel " << slot;
  }
  EXPECT_EQ(!v.gameObject().activeSelf(), row.volumeHidden);
  // Compared with the balance at the start, so the test does not depend on how many coins that
  // was.
  EXPECT_EQ(DataController::instance()->coins(), coins + row.coins);
  EXPECT_EQ(bus().getComponent<RigidBody>()->isKinematic, row.frozen);
  // Drag 1000 holds the bus and 0.01 is its normal value. Both are set, not computed, so an exact
  // comparison works.
  EXPECT_EQ(VehicleController::current()->rigidBody()->drag, row.braking ? 1000.0f : 0.01f);
  EXPECT_EQ(sounds.take(), row.sounds);
  EXPECT_EQ(bridge().CrashCount, 0);
}

// Several rows show that nothing happens: a Moveable without an animator above it, an untagged
// volume and a Finish. The Inspection pop-up is not one of the panel slots, so its row has -1 and
// a test of its own. CrashFromHill freezes the bus without braking it.
const Row kRows[] = {
    {"TollPlaza", GameManager::TollPanel, false, 0, false, true, {}},
    {"ParkBus", GameManager::GettingReadyPanel, true, 0, true, true, {"StartBoarding"}},
    {"Coin", -1, true, 20, false, false, {"CoinCollectSound", "PickUpDialouge"}},
    {"Diamond", -1, true, 20, false, false, {"CoinCollectSound", "PickUpDialouge"}},
    {"CheckPoint", GameManager::CheckpointSavedPanel, true, 0, false, false, {"CheckPointSave"}},
    {"Moveable", -1, false, 0, false, false, {}},
    {"ServiceShopPark", GameManager::ServicePanel, false, 0, false, true, {}},
    {"RepairTrigger", GameManager::RepairPanel, false, 0, false, true, {}},
    {"CrashFromHill", GameManager::CheckpointRestartPanel, false, 0, true, false, {}},
    {"Inspection", -1, false, 0, false, false, {}},
    {"Untagged", -1, false, 0, false, false, {}},
    {"Finish", -1, false, 0, false, false, {}},
};

INSTANTIATE_TEST_SUITE_P(Tags, TriggerRows, ::testing::ValuesIn(kRows),
                         [](const auto& test) { return std::string(test.param.tag); });

class Triggers : public RouteFixture {};

TEST_F(Triggers, BrakingHoldsTheBusForOneSecond) {
  drive(0, 0);
  enter(volume("TollPlaza"));
  RigidBody& body = *bus().getComponent<RigidBody>();
  EXPECT_EQ(body.drag, 1000.0f);
  // The drag is still up just before the full second and back to normal one frame later.
  almost(1.0);
  EXPECT_EQ(body.drag, 1000.0f);
  frames(1);
  EXPECT_EQ(body.drag, 0.01f);
}

TEST_F(Triggers, PayingTheTollOpensThatTollsBarrierAndDisarmsItsOwnVolume) {
  drive(0, 0);
  DataController::instance()->AddCoins(1000);
  Collider& toll = volume("TollPlaza");
  // The animator is added before the bus enters, since that is when the barrier is picked up.
  Animator& barrier = toll.gameObject().addComponent<Animator>();
  barrier.setEnabled(false);
  enter(toll);
  Collider& coin = volume("Coin");
  enter(coin);
  // Makes sure the coin really has replaced the toll as the last collider; otherwise the checks
  // after the payment would prove nothing.
  EXPECT_EQ(bridge().colliderEnter.get(), &coin);

  gm().PayTollByCash();
  EXPECT_TRUE(barrier.enabled());
  EXPECT_FALSE(toll.enabled());
  EXPECT_TRUE(coin.enabled());
  EXPECT_FALSE(panelShown(GameManager::TollPanel));
}

TEST_F(Triggers, APickUpBlastsWhereItWasAndTheHudShowsTheNewBalance) {
  drive(0, 0);
  struct Case {
    const char* tag;
    // Points at the member of GameManager that holds the effect, so one loop covers both kinds of
    // pick-up.
    Ref<GameObject> GameManager::*blast;
  };
  for (Case c :
       {Case{"Coin", &GameManager::GoldCoinBlast}, Case{"Diamond", &GameManager::DiamondBlast}}) {
    SCOPED_TRACE(c.tag);
    GameObject& blast = *(gm().*c.blast);
    // An unusual position shows that the blast is moved to the pick-up and not left where it was.
    enter(volume(c.tag, nullptr, glm::vec3(7, 1, -2)));
    EXPECT_EQ(text("GameCash"), std::to_string(DataController::instance()->coins()));
    EXPECT_EQ(blast.transform().position(), glm::vec3(7, 1, -2));
    EXPECT_TRUE(blast.activeSelf());
    EXPECT_EQ(shown(gm().HappyEmojiParticles).size(), 1u);
    almost(1.0);
    EXPECT_TRUE(blast.activeSelf());
    frames(1);
    EXPECT_FALSE(blast.activeSelf());
    // Together with the second already played this makes two. The wait also clears the emoji, so
    // the next pass of the loop again finds exactly one.
    seconds(1.0);
    EXPECT_TRUE(shown(gm().HappyEmojiParticles).empty()) << "an emoji shows for 2 s";
  }
}

TEST_F(Triggers, ACheckpointBecomesTheRestartPointAndGoesWithItsParent) {
  drive(0, 0);
  GameObject& gate = engine.world().create("CheckpointGate");
  Collider& checkpoint = volume("CheckPoint", &gate, glm::vec3(50, 0, 80));
  enter(checkpoint);
  // The parent is hidden as well, so the whole gate disappears and not just its volume.
  EXPECT_FALSE(gate.activeSelf());
  // The reference outlives the hiding, which is why the bus can still return to this place.
  EXPECT_EQ(bridge().lastCheckPointPosition.get(), &checkpoint.gameObject());
  almost(1.5);
  EXPECT_TRUE(panelShown(GameManager::CheckpointSavedPanel));
  frames(1);
  EXPECT_FALSE(panelShown(GameManager::CheckpointSavedPanel));

  gm().ResetPos();
  // The checkpoint is at height 0, so the bus comes back at height 5.
  EXPECT_EQ(bus().transform().position(), glm::vec3(50, 5, 80));
}

TEST_F(Triggers, TheRestartPointStartsAtTheLevelsSpawnPoint) {
  struct Case {
    int mode, level;
  };
  // The last case is the open world, which has one spawn object of its own in place of a table
  // with one per level.
  for (Case c : {Case{0, 2}, Case{4, 5}, Case{1, 9}, Case{3, 0}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    drive(c.mode, c.level);
    LevelManager& table = *LevelManager::instance();
    GameObject* spawn =
        c.mode == 3
            ? table.OpenWorldBusSpawnPoint.get()
            : table.levelsOf(c.mode)->BusSpawnPoints.at(static_cast<std::size_t>(c.level)).get();
    // Without this, a missing spawn point and an unset restart point would both be null and
    // compare equal.
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(bridge().lastCheckPointPosition.get(), spawn);
    EXPECT_EQ(bridge().gameManager.get(), &gm());
  }
}

TEST_F(Triggers, AMoveableStartsTheNearestAnimatorAboveIt) {
  drive(0, 0);
  GameObject& bridgeDeck = engine.world().create("DrawBridge");
  Animator& deck = bridgeDeck.addComponent<Animator>();
  deck.setEnabled(false);
  // The span hangs below the deck and both have an animator, so a volume on the span has two above
  // it to choose from.
  GameObject& span = engine.world().create("Span", &bridgeDeck);
  Animator& own = span.addComponent<Animator>();
  own.setEnabled(false);
  Collider& lower = volume("Moveable", &span);
  enter(lower);
  EXPECT_TRUE(own.enabled());
  EXPECT_FALSE(deck.enabled()) << "the nearest one only";

  // This volume sits on the deck itself, so the deck's animator is now the nearest.
  Collider& upper = volume("Moveable", &bridgeDeck);
  enter(upper);
  EXPECT_TRUE(deck.enabled());
}

TEST_F(Triggers, AShopIsFoundOnTheVolumeOrAboveIt) {
  drive(0, 0);
  GameObject& wash = engine.world().create("CarWash");
  ServiceShopHandler& washer = wash.addComponent<ServiceShopHandler>();
  GameObject& garage = engine.world().create("Garage");
  RepairingShopHandler& mechanic = garage.addComponent<RepairingShopHandler>();
  // Here the handler is two levels up, past a bay without one; for the garage it sits on the
  // direct parent.
  enter(volume("ServiceShopPark", &engine.world().create("Bay", &wash)));
  enter(volume("RepairTrigger", &garage));
  EXPECT_EQ(bridge().serviceShopHandler.get(), &washer);
  EXPECT_EQ(bridge().repairingShopHandler.get(), &mechanic);
}

TEST_F(Triggers, AFallFromTheHillIsNoCrashWhileTheBusWaitsAtAStop) {
  drive(0, 0);
  // An open getting-ready panel marks the bus as waiting at a stop. The same volume would
  // otherwise freeze the bus and offer a restart.
  gm().panel(GameManager::GettingReadyPanel)->setActive(true);
  enter(volume("CrashFromHill"));
  EXPECT_FALSE(bus().getComponent<RigidBody>()->isKinematic);
  EXPECT_FALSE(panelShown(GameManager::CheckpointRestartPanel));
}

TEST_F(Triggers, TheInspectionPopUpShowsForOneAndAHalfSeconds) {
  drive(0, 0);
  enter(volume("Inspection"));
  // Looked up by name, because the pop-up is not among the panel slots.
  EXPECT_TRUE(active("PoliceCheckPopUp"));
  almost(1.5);
  EXPECT_TRUE(active("PoliceCheckPopUp"));
  frames(1);
  EXPECT_FALSE(active("PoliceCheckPopUp"));
}

}  // namespace
}  // namespace fb::test
