/*
 * Works the door button at a parked bus and times what follows to the frame. The first DoorControl
 * opens the door and starts a timed sequence for the passengers; the next one closes it, moves the
 * target to the following stop and frees the bus. parkAt brings the level into the state the
 * button needs, and the frame loops note when each passenger appears or starts walking, measured
 * from the opening.
 */
#include <gtest/gtest.h>

#include "look/Animator.h"
#include "physics/RigidBody.h"
#include "play/GameManager.h"
#include "play/route/PlayerBusBridge.h"
#include "play/route/WaypointController.h"
#include "support/MiniLevel.h"
#include "ui/CanvasGroup.h"

namespace fb {
namespace {

class DoorCycle : public test::MiniLevel {
 protected:
  // The bus has parked at stop `stop` and the player is ready: the door button shows.
  void parkAt(int stop) {
    bus().destinationCount = stop;
    bus().DisablePhysics();
    gm().hideDrivingControls();
    gm().GettingReadyStartClick();
  }
  // Game time of the frame that just ran (the clock has moved on to the next one).
  double lastFrame() { return now() - kDt; }
  // When each passenger's walker was enabled, in seconds after `from`.
  std::vector<double> walkerStarts(double from, double until) {
    // -1 marks a walker not yet seen enabled, so a negative result means that passenger was not
    // released before `until`.
    std::vector<double> starts(passengers().size(), -1.0);
    while (now() < until) {
      frames(1);
      for (std::size_t i = 0; i < starts.size(); ++i) {
        auto* walker = passengers()[i]->getComponent<WaypointController>();
        if (starts[i] < 0 && walker->enabled()) starts[i] = lastFrame() - from;
      }
    }
    return starts;
  }
};

TEST_F(DoorCycle, OpeningReleasesTheWaitingPassengersTwoSecondsApart) {
  start({3, 1, 0});
  parkAt(1);
  EXPECT_TRUE(object("DoorButton").activeSelf());
  EXPECT_TRUE(bus().isGettingStartPressed);

  double opened = now();
  gm().DoorControl();
  EXPECT_EQ(bus().BusDoor->firedTriggers(), std::vector<std::string>{"Open"});
  EXPECT_FALSE(object("DoorButton").activeSelf());
  EXPECT_TRUE(object("VcCam_DoorOpen").activeSelf());

  // The first frame runs at the opening time itself, so frame 180 runs at 179/60 s and frame 181
  // at 3 s.
  frames(180);  // up to the frame 3 s after opening
  EXPECT_FALSE(gm().isAdTimerStart);
  frames(1);
  EXPECT_TRUE(gm().isAdTimerStart) << "the ad countdown is armed 3 s after opening";
  EXPECT_NEAR(lastFrame() - opened, 3.0, 1e-6);

  // A fourth release would fall at 5 + 3 * 2 = 11 s, so watching to 12 s is long enough to catch
  // one.
  std::vector<double> starts = walkerStarts(opened, opened + 12);
  ASSERT_EQ(starts.size(), 4u);
  EXPECT_NEAR(starts[0], 5.0, 1e-6);
  EXPECT_NEAR(starts[1], 7.0, 1e-6);
  EXPECT_NEAR(starts[2], 9.0, 1e-6);
  EXPECT_LT(starts[3], 0.0) << "the next stop's passenger is not in play yet";
  EXPECT_EQ(gm().StationPassengerLength, 3);
}

TEST_F(DoorCycle, APassengerNotInPlayIsSkippedWithoutAWait) {
  start({3, 0});
  // With the first passenger inactive, the second takes the 5 s slot instead of 7 s, and the
  // stop's count drops to 2.
  passengers()[0]->setActive(false);
  parkAt(1);
  double opened = now();
  gm().DoorControl();
  std::vector<double> starts = walkerStarts(opened, opened + 10);
  EXPECT_LT(starts[0], 0.0);
  EXPECT_NEAR(starts[1], 5.0, 1e-6);
  EXPECT_NEAR(starts[2], 7.0, 1e-6);
  EXPECT_EQ(gm().StationPassengerLength, 2);
}

TEST_F(DoorCycle, ClosingMovesTheTargetOnAndTheCameraGoesTwoSecondsLater) {
  start({1, 1, 0});
  parkAt(2);
  // Shown by hand, so the check after closing sees it go from shown to hidden.
  object("Destination2").setActive(true);
  gm().DoorControl();
  seconds(8);
  // Frozen again just before closing, so a body that is not kinematic afterwards was released by
  // the close.
  bus().DisablePhysics();
  gm().DoorControl();  // the door button would be back once the passenger boarded

  EXPECT_EQ(bus().BusDoor->firedTriggers(), (std::vector<std::string>{"Open", "Close"}));
  EXPECT_FALSE(object("Destination2").activeSelf());
  EXPECT_TRUE(object("Destination3").activeSelf());
  EXPECT_FALSE(bus().gameObject().getComponent<RigidBody>()->isKinematic);
  EXPECT_EQ(gm().ControlButtons->alpha, 1.0f);
  EXPECT_TRUE(object("VcCam_DoorOpen").activeSelf());
  EXPECT_TRUE(bus().isGettingStartPressed);
  double closed = now();
  // Counted as for the opening: frame 120 runs at 119/60 s, frame 121 at 2 s.
  frames(120);
  EXPECT_TRUE(object("VcCam_DoorOpen").activeSelf());
  frames(1);
  EXPECT_NEAR(lastFrame() - closed, 2.0, 1e-6);
  EXPECT_FALSE(object("VcCam_DoorOpen").activeSelf());
  EXPECT_FALSE(bus().isGettingStartPressed);
}

TEST_F(DoorCycle, AtTheLastStopEveryoneComesBackAndWalksOut) {
  start({4, 0});
  // All four boarded earlier: they are out of sight, attached to the bus.
  for (GameObject* p : passengers()) p->setActive(false);
  parkAt(2);
  double opened = now();
  gm().DoorControl();

  std::vector<double> shown(4, -1.0);
  std::vector<double> walking(4, -1.0);
  while (now() < opened + 12) {
    frames(1);
    for (std::size_t i = 0; i < 4; ++i) {
      if (shown[i] < 0 && passengers()[i]->activeSelf()) shown[i] = lastFrame() - opened;
      if (walking[i] < 0 && passengers()[i]->getComponent<WaypointController>()->enabled()) {
        walking[i] = lastFrame() - opened;
      }
    }
  }
  // Each passenger reappears 3 s before walking: the fourth shows at 8 s and walks at 11 s, inside
  // the 12 s watched.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(shown[i], 2.0 + 2.0 * static_cast<double>(i), 1e-6) << i;
    EXPECT_NEAR(walking[i], 5.0 + 2.0 * static_cast<double>(i), 1e-6) << i;
  }
  EXPECT_FALSE(gm().isAdTimerStart) << "no ad countdown at the last stop";
}

TEST_F(DoorCycle, TheCrossButtonReleasesAFrozenBus) {
  start({1, 0});
  bus().DisablePhysics();
  gm().PopUpCrossButton();
  EXPECT_FALSE(bus().gameObject().getComponent<RigidBody>()->isKinematic);
}

TEST_F(DoorCycle, ClosingWithoutATargetForTheNextLegIsReportedNotACrash) {
  start({1, 0});
  parkAt(2);
  gm().DoorControl();
  gm().DoorControl();
  // Stops count from 1 but entries from 0: leaving stop 2 asks for entry 2, and a level of two
  // stops has only entries 0 and 1.
  EXPECT_TRUE(engine.log().contains("Destinations has no entry 2"));
  EXPECT_FALSE(object("Destination2").activeSelf());
}

}  // namespace
}  // namespace fb
