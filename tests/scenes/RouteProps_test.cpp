// City level 1's toll barrier and land mine, on the level's physics as a player drives into
// them: the barrier holds the bus until the toll is paid, and a mine that blew is gone, look and
// collider, once its explosion has played.

#include <functional>

#include "look/ModelPose.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "play/GameManager.h"
#include "play/route/PlayerBusBridge.h"
#include "play/route/TollBarrier.h"
#include "progress/DataController.h"
#include "support/GameFixture.h"
#include "ui/Button.h"
#include "vehicle/VehicleInput.h"

namespace fb::test {
namespace {

class RouteProps : public GameFixture {
 protected:
  RouteProps() {
    start(0, 0, 0);
    frames(2);
    clickObject(object("LetsGoButton"));
    frames(2);
  }
  ~RouteProps() override { VehicleInput::set({}); }

  /// Puts the bus at `at` on the road, facing `yaw`, as a checkpoint restart does.
  void place(const glm::vec3& at, float yaw) {
    GameObject& b = bus();
    b.setActive(false);
    b.transform().setPositionAndRotation(at, yawRotation(yaw));
    b.setActive(true);
    frames(1);
  }
  /// Drives with `input` until `done` or `limit` seconds; true when `done` came.
  bool driveUntil(DriveInput input, const std::function<bool()>& done, double limit) {
    VehicleInput::set(input);
    for (int i = 0; i < static_cast<int>(limit / kDt); ++i) {
      frames(1);
      if (done()) return true;
    }
    return false;
  }
  void drive(DriveInput input, double s) {
    driveUntil(
        input, [] { return false; }, s);
  }
  float nose() { return bus().transform().position().z + 5.25f; }
  float speed() { return glm::length(bus().getComponent<RigidBody>()->velocity); }
};

// --- The toll --------------------------------------------------------------------------------

class TollBarrierHold : public RouteProps {
 protected:
  // The first stop served, the bus is put back on the road 12 m before the toll at z = 32.
  TollBarrierHold() {
    DataController& store = *DataController::instance();
    store.AddCoins(1000 - store.coins());
    object("ParkBus1").setActive(false);
    place({0.0f, 0.0f, 20.0f}, 0.0f);
  }
  /// Drives at the barrier until the toll panel is up and the bus has pushed against the arm.
  void driveAtTheBarrier() {
    ASSERT_TRUE(driveUntil(
        {0.5f, 0.0f, 0.0f}, [this] { return active("TollPanel"); }, 10.0));
    drive({0.5f, 0.0f, 0.0f}, 4.0);
  }
  void expectHeldBeforeTheArm() {
    EXPECT_LT(nose(), kArm + 0.01f) << "the bus's nose stops at the arm";
    EXPECT_GT(nose(), kArm - 1.0f) << "inside the plaza's volume";
    EXPECT_LT(speed(), 0.2f);
  }
  Collider& arm() { return *object("TollBarrierArm1").getComponent<Collider>(); }
  // How far the barrier model's arm is lifted, in degrees (0 across the lane).
  float modelArmLift() {
    const ModelPose* pose = object("TollBarrierPost1").getComponent<ModelPose>();
    const ModelPose::Turn* turn = pose ? pose->turnOf("Barrier") : nullptr;
    if (!turn) return 0.0f;
    glm::vec3 reach = turn->rotation * glm::vec3(-1.0f, 0.0f, 0.0f);  // the arm reaches left
    return glm::degrees(std::atan2(reach.y, -reach.x));
  }

  // The arm's face towards the bus.
  static constexpr float kArm = 32.0f - 0.15f;
};

TEST_F(TollBarrierHold, TheArmHoldsTheBusUntilTheTollIsPaidThenRisesOutOfItsWay) {
  driveAtTheBarrier();
  expectHeldBeforeTheArm();
  EXPECT_TRUE(arm().isActiveAndEnabled());
  EXPECT_NEAR(modelArmLift(), 0.0f, 0.01f) << "the model's arm is down across the lane";

  clickObject(object("TollPayCashButton"));
  EXPECT_FALSE(active("TollPanel"));
  frames(1);
  EXPECT_FALSE(arm().isActiveAndEnabled()) << "the solid goes at once";
  drive({0.5f, 0.0f, 0.0f}, 6.0);
  EXPECT_GT(bus().transform().position().z, 33.0f) << "the bus has driven through";
  EXPECT_GT(object("TollBarrierArm1").transform().position().y, 3.0f) << "the arm stands up";
  EXPECT_NEAR(modelArmLift(), 85.0f, 0.5f) << "and the model's with it";
  EXPECT_EQ(DataController::instance()->coins(), 1000 - GameManager::kTollPrice + 20)
      << "the toll and the diamond past it";
}

TEST_F(TollBarrierHold, ClosingThePanelLeavesTheArmDownAndComingBackOpensThePanelAgain) {
  driveAtTheBarrier();
  clickObject(object("TollCrossButton"));
  EXPECT_FALSE(active("TollPanel"));
  drive({0.5f, 0.0f, 0.0f}, 3.0);
  expectHeldBeforeTheArm();
  EXPECT_FALSE(active("TollPanel")) << "pushing on does not enter the volume again";

  drive({-0.5f, 0.0f, 0.0f}, 3.0);
  EXPECT_LT(nose(), 31.0f) << "backed out of the plaza";
  driveAtTheBarrier();
  expectHeldBeforeTheArm();
  EXPECT_EQ(DataController::instance()->coins(), 1000);
}

TEST_F(TollBarrierHold, ARestartedLevelHasItsBarrierDownAgain) {
  driveAtTheBarrier();
  clickObject(object("TollPayCashButton"));
  seconds(2.0);
  ASSERT_GT(object("TollBarrierArm1").transform().position().y, 3.0f);
  GameManager::Instance()->Restart();
  seconds(3.0);
  EXPECT_TRUE(arm().isActiveAndEnabled());
  EXPECT_NEAR(object("TollBarrierArm1").transform().position().y, 1.0f, 1e-3f);
  EXPECT_NEAR(modelArmLift(), 0.0f, 0.01f) << "the model's arm is down again";
  EXPECT_FALSE(object("TollBarrier1").getComponent<TollBarrier>()->open());
}

// --- The land mine ---------------------------------------------------------------------------

// The last leg, 8 m before the mine at (40, 14) as the bus drives south to the Terminal, its
// right wheels in line with the mine.
class MineBlast : public RouteProps {
 protected:
  MineBlast() {
    object("Inspection1").setActive(false);
    place({41.1f, 0.0f, 22.0f}, 180.0f);
  }
};

TEST_F(MineBlast, TheMineThatBlewIsGoneLookAndColliderAndItsExplosionEnds) {
  GameObject& mine = object("Landmine1");
  GameObject& explosion = object("LandMineExplosion1");
  ASSERT_TRUE(driveUntil(
      {0.3f, 0.0f, 0.0f}, [&explosion] { return explosion.activeSelf(); }, 10.0));
  // The front wheels are over it, the rear ones come later: each sets it off again while it lies.
  drive({0.3f, 0.0f, 0.0f}, 1.9);
  EXPECT_TRUE(mine.activeInHierarchy()) << "armed until 2 s after the first blast";
  drive({0.3f, 0.0f, 0.0f}, 0.2);
  EXPECT_FALSE(mine.activeInHierarchy()) << "the mine's object is what it looks like";
  EXPECT_FALSE(mine.getComponent<Collider>()->isActiveAndEnabled()) << "nothing rolls over it";
  // The last blast came before the mine went; one burst later the explosion has played out.
  drive({0.3f, 0.0f, 0.0f}, 0.9);
  EXPECT_FALSE(explosion.activeSelf());

  drive({0.3f, 0.0f, 0.0f}, 4.0);
  EXPECT_LT(bus().transform().position().z, 10.0f) << "the rear wheels have passed its place";
  EXPECT_FALSE(explosion.activeSelf()) << "a mine that is gone blows no more";
}

}  // namespace
}  // namespace fb::test
