// The bus parking at a stop: the intermediate stops start the getting-ready countdown, the last
// one opens the door (or, in Parking, wins the level three seconds later).

#include "physics/RigidBody.h"
#include "play/route/RouteFixture.h"
#include "ui/CanvasGroup.h"

namespace fb::test {
namespace {

class Stops : public RouteFixture {
 protected:
  // Reads whether the controls accept input, not how visible they are.
  bool controlsShown() { return gm().ControlButtons->interactable; }
  bool anyEndPointShown() { return !shown(level().EndPoints).empty(); }
};

TEST_F(Stops, AnIntermediateStopFreezesTheBusAndStartsTheCountdown) {
  drive(0, 0);
  // With a single end point the first stop would already be the last one, and the test would check
  // the wrong branch.
  ASSERT_GE(level().EndPoints.size(), 2u);
  ASSERT_TRUE(anyEndPointShown());
  Collider& zone = volume("ParkBus");
  enter(zone);
  // The stop is counted on entering, which is how the bridge knows how many remain.
  EXPECT_EQ(bridge().destinationCount, 1);
  EXPECT_TRUE(bus().getComponent<RigidBody>()->isKinematic);
  EXPECT_FALSE(zone.gameObject().activeSelf());
  EXPECT_FALSE(controlsShown());
  EXPECT_FALSE(anyEndPointShown());
  EXPECT_TRUE(panelShown(GameManager::GettingReadyPanel));
  // The door is for the last stop alone; here the countdown panel takes its place.
  EXPECT_FALSE(active("DoorButton"));
  EXPECT_EQ(sounds.take(), Names{"StartBoarding"});
}

struct LastStop {
  int mode;
  // False for Parking, where the level is won without opening a door.
  bool doorButton;
};

void PrintTo(const LastStop& stop, std::ostream* os) {
  *os << "mode " << stop.mode << (stop.doorButton ? ", door button" : ", no door button");
}

class LastStops : public Stops, public ::testing::WithParamInterface<LastStop> {};

TEST_P(LastStops, TheLastStopCheersAndHidesTheControls) {
  drive(GetParam().mode, 0);
  // Pretends that all stops but one are done, so the next volume is the last: with three end
  // points the count goes from 2 to 3.
  bridge().destinationCount = static_cast<int>(level().EndPoints.size()) - 1;
  enter(volume("ParkBus"));
  EXPECT_EQ(sounds.take(), Names{"LastEndPoint"});
  EXPECT_EQ(shown(gm().HappyEmojiParticles).size(), 1u);
  EXPECT_EQ(active("DoorButton"), GetParam().doorButton);
  // The countdown belongs to the stops in between and must not start here.
  EXPECT_FALSE(panelShown(GameManager::GettingReadyPanel));
  EXPECT_FALSE(controlsShown());
  EXPECT_FALSE(anyEndPointShown());
  EXPECT_TRUE(bus().getComponent<RigidBody>()->isKinematic);
}

INSTANTIATE_TEST_SUITE_P(Modes, LastStops,
                         ::testing::Values(LastStop{0, true}, LastStop{2, true},
                                           LastStop{4, false}),
                         [](const auto& test) { return "Mode" + std::to_string(test.param.mode); });

TEST_F(Stops, ParkingTheBusShowsTheLotAndWinsThreeSecondsLater) {
  drive(4, 3);
  const LevelsData& lot = level();
  // Both are optional in the level's data, so the test first makes sure that this lot has them.
  ASSERT_TRUE(lot.camPosOnComplete && lot.parkAreaDoorAnimator);
  bridge().destinationCount = static_cast<int>(lot.EndPoints.size()) - 1;
  // Camera and door must be off beforehand, or finding them on after the stop would prove nothing.
  EXPECT_FALSE(lot.camPosOnComplete->activeSelf());
  EXPECT_FALSE(lot.parkAreaDoorAnimator->enabled());

  enter(volume("ParkBus"));
  EXPECT_TRUE(lot.camPosOnComplete->activeSelf());
  EXPECT_TRUE(lot.parkAreaDoorAnimator->enabled());
  almost(3.0);
  EXPECT_FALSE(panelShown(GameManager::LevelCompletePanel));
  frames(1);
  EXPECT_TRUE(panelShown(GameManager::LevelCompletePanel));
  // GameOver marks the end of play, and a won level gets it as well as a lost one.
  EXPECT_EQ(GameManager::gameStatus(), GameStatus::GameOver);
}

TEST_F(Stops, ALotWithoutACameraOrADoorStillWins) {
  drive(4, 0);
  LevelsData& lot = level();
  // Clears both optional references before the stop, so the win must not depend on either.
  lot.camPosOnComplete.reset();
  lot.parkAreaDoorAnimator.reset();
  bridge().destinationCount = static_cast<int>(lot.EndPoints.size()) - 1;
  enter(volume("ParkBus"));
  seconds(3.0);
  EXPECT_TRUE(panelShown(GameManager::LevelCompletePanel));
}

TEST_F(Stops, WithoutTheLevelsDataAStopIsReportedOnceAndDecidesNothing) {
  drive(0, 0);
  // Changed after the level has started, so looking up its data fails from here on. Both stops are
  // still counted and the controls hidden, but without the number of stops neither the countdown
  // nor the door can be chosen.
  ApplicationController::SelectedLevel() = 42;
  enter(volume("ParkBus"));
  enter(volume("ParkBus"));
  EXPECT_EQ(bridge().destinationCount, 2);
  EXPECT_EQ(engine.log().count("has no level 42"), 1u);
  EXPECT_FALSE(panelShown(GameManager::GettingReadyPanel));
  EXPECT_FALSE(active("DoorButton"));
  EXPECT_FALSE(controlsShown());
}

}  // namespace
}  // namespace fb::test
