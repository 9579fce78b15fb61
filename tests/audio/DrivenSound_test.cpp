// The driving sounds of the real levels, heard through the silent back end's records: the
// engine rises as the bus pulls away and falls back as it stops, the air brake hisses once at
// the first stop, the doors sound when they open and close there, a wall is a thump, and each
// world has its own bed of sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "play/GameManager.h"
#include "sound/AudioBackend.h"
#include "sound/AudioSource.h"
#include "sound/SilentAudioBackend.h"
#include "support/GameFixture.h"
#include "ui/Button.h"
#include "vehicle/VehicleInput.h"

namespace fb::test {
namespace {

// Plays real levels from the start button on and checks the clips, pitches and volumes that
// result. startDriving() starts a level, presses the button and notes how many records exist;
// plays() returns the clips started since that mark and moves it on, so each call covers its own
// stretch of the drive. Input goes through the shared VehicleInput and stays as set until a test
// changes it.
class DrivenSound : public GameFixture {
 protected:
  // VehicleInput is static state that outlives the fixture, so input left on would carry over into
  // the next test.
  ~DrivenSound() override { VehicleInput::set({}); }

  void startDriving(int mode) {
    start(mode, 0, 0);
    frames(2);
    clickObject(object("LetsGoButton"));
    frames(2);
    seen_ = records().recorded();
  }
  const SilentAudioBackend& records() {
    return dynamic_cast<const SilentAudioBackend&>(engine.service<AudioBackend>());
  }
  /// The clips played since the last call.
  std::vector<std::string> plays() {
    std::vector<std::string> out;
    for (std::uint64_t s = seen_; s < records().recorded(); ++s) {
      const SilentAudioBackend::Record& r = records().at(s);
      if (r.kind == SilentAudioBackend::Record::Kind::Play) out.emplace_back(r.clip.view());
    }
    seen_ = records().recorded();
    return out;
  }
  static long count(const std::vector<std::string>& clips, const std::string& clip) {
    return std::count(clips.begin(), clips.end(), clip);
  }
  AudioSource& sound(const std::string& name) { return *object(name).getComponent<AudioSource>(); }
  bool frozen() { return bus().getComponent<RigidBody>()->isKinematic; }
  // Holds one input until done() is true or limit seconds have passed, checking after each frame.
  // It returns false on a timeout. The input stays on either way, so the caller has to release it.
  bool driveUntil(DriveInput input, const std::function<bool()>& done, double limit) {
    VehicleInput::set(input);
    for (int i = 0; i < static_cast<int>(limit / kDt); ++i) {
      frames(1);
      if (done()) return true;
    }
    return false;
  }

 private:
  std::uint64_t seen_ = 0;
};

TEST_F(DrivenSound, TheEngineRisesDrivingOffAndTheFirstStopHissesOnceAndOpensTheDoors) {
  startDriving(0);
  seconds(1.0);
  const float idle = sound("EngineHum").pitch();
  VehicleInput::set({1.0f, 0.0f, 0.0f});
  seconds(1.0);
  const float pulling = sound("EngineHum").pitch();
  seconds(1.5);
  EXPECT_GT(pulling, idle);
  EXPECT_GT(sound("EngineHum").pitch(), pulling) << "still rising as the bus gathers speed";
  EXPECT_GT(sound("EngineHum").volume(), 0.0f);

  ASSERT_TRUE(driveUntil(
      {0.5f, 0.0f, 0.0f}, [this] { return frozen(); }, 30.0));
  VehicleInput::set({});
  seconds(3.0);
  // Covers everything since startDriving(), so the count of one also rules out a hiss on the way
  // to the stop.
  std::vector<std::string> stop = plays();
  EXPECT_EQ(count(stop, "brake_hiss"), 1) << "held at the stop: one hiss";
  EXPECT_LT(sound("EngineHum").pitch(), pulling) << "standing, the engine idles again";

  GameManager* manager = GameManager::Instance();
  ASSERT_NE(manager, nullptr);
  manager->GettingReadyStartClick();
  // The same call opens the doors and, the second time, closes them; each gets a second to be
  // heard.
  manager->DoorControl();
  seconds(1.0);
  manager->DoorControl();
  seconds(1.0);
  stop = plays();
  EXPECT_EQ(count(stop, "door_open"), 1);
  EXPECT_EQ(count(stop, "door_close"), 1);
  EXPECT_EQ(count(stop, "brake_hiss"), 0) << "the doors do not hiss the brake again";
}

TEST_F(DrivenSound, AWallTakenAtSpeedThumps) {
  startDriving(0);
  GameObject& wall = engine.world().create("Wall");
  wall.transform().setPosition({0.0f, 1.5f, 5.25f + 6.0f});  // short of the first stop
  wall.addComponent<Collider>().size = {8.0f, 3.0f, 0.5f};
  // The condition is never true, so the bus pushes on for the full 6 s; the false result is
  // expected and ignored.
  driveUntil(
      {1.0f, 0.0f, 0.0f}, [] { return false; }, 6.0);
  const std::vector<std::string> crash = plays();
  // Either thump will do, as the speed at the wall is not fixed here, and repeated knocks may add
  // more.
  EXPECT_GE(count(crash, "thump_soft") + count(crash, "thump_hard"), 1);
}

TEST_F(DrivenSound, EachWorldHasItsOwnBedOfSound) {
  struct Case {
    int mode;
    const char* clip;
  };
  for (const Case& c :
       {Case{0, "ambient_city"}, Case{1, "ambient_birds"}, Case{2, "ambient_wind"}}) {
    // Starts another level in the same engine for each row, so the bed has to be looked up again
    // by name.
    startDriving(c.mode);
    seconds(2.0);
    AudioSource& bed = sound("Ambient");
    // Ends the test on a missing clip, since the next line reads through the pointer.
    ASSERT_TRUE(bed.clip) << c.clip;
    EXPECT_EQ(bed.clip->name, c.clip);
    EXPECT_TRUE(bed.isPlaying()) << c.clip;
    EXPECT_GT(bed.volume(), 0.1f) << c.clip;
  }
}

}  // namespace
}  // namespace fb::test
