// A pool's play through either controller: the minimum interval, the turn of clips, which record
// answers an id, and bad input.

#include <algorithm>
#include <string>
#include <vector>

#include "ControllerRig.h"

namespace fb::test {
namespace {

// Runs each test twice, once with the level controller and once with the menu one, which must
// choose and time clips alike. build() makes a controller from the given pools and runs its first
// frame, so no play in a test can come before t = 0.017. The tests then call playFromPool()
// between steps and compare the records. The base class depends on Kind, so test bodies reach its
// members through this->.
template <class Kind>
class PoolPlay : public AudioTest {
 protected:
  using Pool = typename Kind::Pool;

  /// The controller after its first frame, with the records of that frame taken.
  typename Kind::Controller& build(std::vector<Pool> pools) {
    auto& controller = buildController<Kind>(engine.world(), std::move(pools));
    step();
    take();
    return controller;
  }
  static Pool pool(AudioLibrary type, float minInterval, const std::vector<std::string>& clips) {
    return makePool<Pool>(type, minInterval, clips);
  }
};

TYPED_TEST_SUITE(PoolPlay, ControllerKinds);

TYPED_TEST(PoolPlay, AHalfSecondIntervalCalledEveryFramePlaysOncePerHalfSecond) {
  auto& sound = this->build({this->pool(AudioLibrary::BusHorn, 0.5f, {"horn"})});
  // Long enough for four plays: the fourth falls on frame 124, at 2.067 s, and a fifth would come
  // at 2.583 s.
  while (this->now() < 2.1) {
    sound.playFromPool(AudioLibrary::BusHorn);
    this->step();
  }
  // Strictly more than 0.5 s after the last accepted play: 31 frames apart at 1/60 s.
  EXPECT_EQ(this->takePlays(),
            (Lines{"horn t=0.517", "horn t=1.033", "horn t=1.550", "horn t=2.067"}));
}

TYPED_TEST(PoolPlay, NothingPlaysDuringTheFirstMinimumIntervalOfTheGameClock) {
  struct Case {
    AudioLibrary id;
    float minInterval;
    const char* clip;
    const char* firstPlay;
  };
  // The clock's start counts like a play, and the wait must be longer than the interval. 0.1 s is
  // 6 frames, so the horn sounds on frame 7, at 0.117 s; likewise frame 16 for 0.25 s and frame 61
  // for 1 s.
  const Case cases[] = {{AudioLibrary::BusHorn, 0.1f, "horn", "horn t=0.117"},
                        {AudioLibrary::BusDoor, 0.25f, "door", "door t=0.267"},
                        {AudioLibrary::PressureBreak, 1.0f, "brake", "brake t=1.017"}};
  std::vector<typename TestFixture::Pool> pools;
  for (const Case& c : cases) pools.push_back(this->pool(c.id, c.minInterval, {c.clip}));
  auto& sound = this->build(std::move(pools));
  while (this->now() < 1.05) {
    for (const Case& c : cases) sound.playFromPool(c.id);
    this->step();
  }
  const Lines plays = this->takePlays();
  for (const Case& c : cases) {
    auto first = std::find_if(plays.begin(), plays.end(), [&c](const std::string& play) {
      // The space after the clip name keeps one name from matching the start of a longer one.
      return play.rfind(std::string(c.clip) + " ", 0) == 0;
    });
    ASSERT_NE(first, plays.end()) << c.clip;
    EXPECT_EQ(*first, c.firstPlay);
  }
}

TYPED_TEST(PoolPlay, WithNoIntervalTwoCallsInOneFramePlayOnce) {
  auto& sound = this->build({this->pool(AudioLibrary::CoinCollectSound, 0.0f, {"coin"})});
  for (int frame = 0; frame < 3; ++frame) {
    sound.playFromPool(AudioLibrary::CoinCollectSound);
    // No time has passed since the call above, and zero is not more than an interval of zero, so
    // this call is dropped.
    sound.playFromPool(AudioLibrary::CoinCollectSound);
    this->step();
  }
  EXPECT_EQ(this->takePlays(), (Lines{"coin t=0.017", "coin t=0.033", "coin t=0.050"}));
}

TYPED_TEST(PoolPlay, ClipsTakeTurnsAndDroppedCallsDoNotAdvanceTheTurn) {
  // Off the 1/60 s grid, so float rounding of the clock cannot land a play on the boundary; eight
  // frames apart, so a turn moved by each of the seven dropped calls would show.
  auto& sound = this->build({this->pool(AudioLibrary::CrashSound, 0.13f, {"a", "b", "c"})});
  while (this->now() < 0.55) {
    // 0.13 s is 7.8 frames, so every eighth call plays. If the dropped calls counted too, the clip
    // after a would be c, not b.
    sound.playFromPool(AudioLibrary::CrashSound);
    this->step();
  }
  EXPECT_EQ(this->takePlays(), (Lines{"a t=0.133", "b t=0.267", "c t=0.400", "a t=0.533"}));
}

TYPED_TEST(PoolPlay, OfTwoRecordsForOneIdTheLaterAnswersAndFollowsTheVolume) {
  auto& sound = this->build({this->pool(AudioLibrary::BusHorn, 0.0f, {"early"}),
                             this->pool(AudioLibrary::BusHorn, 0.0f, {"late"})});
  sound.playFromPool(AudioLibrary::BusHorn);
  EXPECT_EQ(this->take(), (Lines{"play late late as BusHorn"}));

  // Each record has its own source, named after its clip. Only the one that answers the id gets
  // the new volume; the early one keeps 1.0.
  this->store->setSfxVolume(0.3f);
  EXPECT_EQ(this->take(), (Lines{"volume late 0.30"}));
  EXPECT_EQ(this->engine.world().find("early")->template getComponent<AudioSource>()->volume(),
            1.0f);
}

TYPED_TEST(PoolPlay, BadInputPlaysNothingAndWritesOneErrorLine) {
  struct Case {
    const char* what;
    std::vector<typename TestFixture::Pool> pools;
    AudioLibrary id;
    const char* error;
  };
  const Case cases[] = {
      {"an id without a pool",
       {this->pool(AudioLibrary::ButtonClick, 0.0f, {"click"})},
       AudioLibrary::LevelFailed,
       "has no sound pool for LevelFailed"},
      {"a pool without clips",
       {this->pool(AudioLibrary::BusHorn, 0.0f, {})},
       AudioLibrary::BusHorn,
       "the sound pool 'BusHorn' of BusHorn has no clips to play"},
      {"no pools at all", {}, AudioLibrary::LastEndPoint, "has no sound pool for LastEndPoint"},
  };
  for (const Case& c : cases) {
    auto& sound = this->build(c.pools);
    sound.playFromPool(c.id);
    EXPECT_EQ(this->errors(c.error), 1u) << c.what;
    EXPECT_EQ(this->takePlays(), Lines{}) << c.what;
  }
  // The log is not cleared between rows, so this total shows that no row wrote a further error of
  // another kind.
  EXPECT_EQ(this->errors(), std::size(cases));
}

}  // namespace
}  // namespace fb::test
