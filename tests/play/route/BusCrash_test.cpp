// The bus hitting something: the crash notice and its emoji, Parking's five-crash limit, and
// traffic vehicles blowing up and leaving the traffic.

#include "play/route/RouteFixture.h"
#include "traffic/TrafficSystem.h"

namespace fb::test {
namespace {

class Crashes : public RouteFixture {
 protected:
  GameObject& car(const std::string& name) {
    GameObject& o = engine.world().create(name);
    // The layer, not the name, makes an object count as traffic when the bus hits it.
    o.setLayer(PlayerBusBridge::kTrafficLayer);
    return o;
  }
};

TEST_F(Crashes, ACrashShowsItsNoticeForOneSecondAndAnEmojiForThree) {
  drive(0, 0);
  GameObject& wall = engine.world().create("Wall");
  hit(wall);
  EXPECT_EQ(bridge().CrashCount, 1);
  EXPECT_TRUE(panelShown(GameManager::CrashNoticePanel));
  EXPECT_EQ(shown(gm().Crashparticles).size(), 1u);
  EXPECT_EQ(sounds.take(), Names{"CrashSound"});
  // Outside Parking the crash is counted on the bridge while the label keeps its zero.
  EXPECT_EQ(text("CrashText"), "0 /5") << "only Parking counts crashes on the HUD";
  almost(1.0);
  EXPECT_TRUE(panelShown(GameManager::CrashNoticePanel));
  frames(1);
  EXPECT_FALSE(panelShown(GameManager::CrashNoticePanel));
  // The notice took the first second, so two more reach the end of the emoji's three.
  almost(2.0);
  EXPECT_EQ(shown(gm().Crashparticles).size(), 1u);
  frames(1);
  EXPECT_TRUE(shown(gm().Crashparticles).empty());
  // The wall is not on the traffic layer: it stays where it is and sets off no explosion.
  EXPECT_TRUE(wall.activeSelf());
  EXPECT_FALSE(bridge().Explosion->activeSelf());
}

TEST_F(Crashes, ParkingCountsFiveCrashesSilentlyThenTheLevelIsLostTwoSecondsLater) {
  drive(4, 0);
  GameObject& pillar = engine.world().create("Pillar");
  Names texts;
  for (int i = 0; i < 5; ++i) {
    hit(pillar);
    texts.push_back(text("CrashText"));
    // No wait follows the fifth crash, so the two seconds below are measured from that one.
    if (i < 4) seconds(0.5);
  }
  EXPECT_EQ(texts, (Names{"1 /5", "2 /5", "3 /5", "4 /5", "5 /5"}));
  EXPECT_EQ(sounds.count("CrashSound"), 0);
  almost(2.0);
  EXPECT_FALSE(panelShown(GameManager::LevelFailedPanel));
  frames(1);
  EXPECT_TRUE(panelShown(GameManager::LevelFailedPanel));
  EXPECT_EQ(GameManager::gameStatus(), GameStatus::GameOver);
}

TEST_F(Crashes, ASixthCrashWithinTheTwoSecondsLosesTheLevelNoSecondTime) {
  drive(4, 0);
  GameObject& pillar = engine.world().create("Pillar");
  // Five hits start the two seconds before the level is lost; the sixth lands halfway through
  // them.
  for (int i = 0; i < 5; ++i) hit(pillar);
  seconds(1.0);
  hit(pillar);
  EXPECT_EQ(text("CrashText"), "6 /5");
  // Long enough to pass two seconds after the sixth crash as well. A second loss would have played
  // the sound again by then.
  seconds(5.0);
  EXPECT_TRUE(panelShown(GameManager::LevelFailedPanel));
  EXPECT_EQ(sounds.count("LevelFailed"), 1);
}

TEST_F(Crashes, ATrafficVehicleBlowsUpWhereItWasHitAndLeavesTheTraffic) {
  drive(0, 0);
  GameObject& first = car("Car1");
  // Two contact points are given, and the explosion must take the first, not the second or their
  // middle.
  hit(first, {glm::vec3(5, 0, 9), glm::vec3(6, 0, 9)});
  EXPECT_EQ(bridge()._transforms, glm::vec3(5, 0, 9));
  GameObject& explosion = *bridge().Explosion;
  EXPECT_TRUE(explosion.activeSelf());
  EXPECT_EQ(explosion.transform().position(), glm::vec3(5, 0, 9));
  EXPECT_FALSE(first.activeSelf());
  EXPECT_EQ(TrafficSystem::removedCount(), 1);

  // A second hit while it burns does not move it.
  GameObject& second = car("Car2");
  // Even while the explosion is busy the second car is removed and counted.
  hit(second, {glm::vec3(-4, 0, 2)});
  EXPECT_EQ(explosion.transform().position(), glm::vec3(5, 0, 9));
  EXPECT_FALSE(second.activeSelf());
  EXPECT_EQ(bridge().CrashCount, 2);
  frames(58);  // the first hit's frame plus 59: just short of its second
  EXPECT_TRUE(explosion.activeSelf());
  // The explosion ends one second after the first hit, so the second hit does not prolong it
  // either.
  frames(1);
  EXPECT_FALSE(explosion.activeSelf());
}

TEST_F(Crashes, WithNoCrashEmojisTheCrashStillCountsAndIsReportedOnce) {
  drive(0, 0);
  // With both lists empty there is no emoji to pick. Crashes and pick-ups must carry on, and each
  // list is reported once although it is needed twice.
  gm().Crashparticles.clear();
  gm().HappyEmojiParticles.clear();
  GameObject& wall = engine.world().create("Wall");
  hit(wall);
  hit(wall);
  enter(volume("Coin"));
  enter(volume("Coin"));
  seconds(3.0);
  EXPECT_EQ(bridge().CrashCount, 2);
  EXPECT_EQ(engine.log().count("Crashparticles is empty"), 1u);
  EXPECT_EQ(engine.log().count("HappyEmojiParticles is empty"), 1u);
}

TEST_F(Crashes, ALostLevelStillCountsCrashesAndPickUps) {
  drive(0, 0);
  // Ends the level first; the crash and the coin after it must still be handled.
  gm().DisplayGameOver();
  hit(engine.world().create("Wall"));
  Collider& coin = volume("Coin");
  enter(coin);
  EXPECT_EQ(bridge().CrashCount, 1);
  EXPECT_FALSE(coin.gameObject().activeSelf());
}

}  // namespace
}  // namespace fb::test
