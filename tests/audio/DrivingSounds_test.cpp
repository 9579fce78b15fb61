// The driving sounds heard from states set by hand: the engine's pitch and loudness follow the
// revs and the load (or the speed, when the engine reports none), shifts clunk, each stop hisses
// once, the doors, tyres, signals and knocks sound, and the traffic fades with its distance.

#include "audio/DrivingSounds.h"

#include <string>
#include <vector>

#include "AudioTest.h"
#include "audio/HeardFrom.h"

namespace fb::test {
namespace {

// Feeds hand-made states to a DrivingSounds component and checks what its sources send. The
// constructor gives it looping sources for sounds that last and one-shot sources for single
// events. hear() passes one state and runs one frame; played() then lists the clips started, and
// changes() the values sent for one source. The component remembers earlier states, so the order
// of calls within a test matters.
class DrivingSoundsTest : public AudioTest {
 protected:
  DrivingSoundsTest() {
    GameObject& root = engine.world().create("Driving");
    sounds = &root.addComponent<DrivingSounds>();
    sounds->engine = &source("Engine", true);
    sounds->tyres = &source("Tyres", true);
    sounds->indicator = &source("Indicator", true);
    sounds->horn = &source("Horn", true);
    sounds->shift = &source("GearShift", false);
    sounds->airBrake = &source("AirBrake", false);
    sounds->doorOpen = &source("DoorOpen", false);
    sounds->doorClose = &source("DoorClose", false);
    sounds->softThump = &source("Thump", false);
    sounds->hardThump = &source("HardThump", false);
    for (const char* car : {"Car1", "Car2"}) sounds->traffic.sources.push_back(&source(car, true));
  }

  AudioSource& source(const std::string& name, bool loop) {
    AudioSource& s = engine.world().create(name).addComponent<AudioSource>();
    s.clip = makeClip(name + "_clip", 0.4f);
    s.loop = loop;
    return s;
  }
  AudioSource& named(const std::string& name) {
    return *engine.world().find(name)->getComponent<AudioSource>();
  }
  /// Hears `state` on a frame of its own.
  void hear(const DriveSoundState& state) {
    sounds->hear(state);
    step();
  }
  /// The plays since the last take, by clip.
  Lines played() {
    Lines out;
    for (const std::string& line : take()) {
      // The clip is the text after the last space: "play Horn Horn_clip" gives Horn_clip. This
      // works only for plays without a cue, which would add a last word of its own.
      if (line.rfind("play ", 0) == 0) out.push_back(line.substr(line.rfind(' ') + 1));
    }
    return out;
  }
  /// The values of the `kind` records ("pitch", "volume", "pan") of `source` since the last take.
  std::vector<float> changes(const std::string& kind, const std::string& source) {
    std::vector<float> out;
    // Leaves from_ where it is, so pitch and volume can be read from the same stretch, one after
    // the other.
    for (std::uint64_t s = from_; s < silent().recorded(); ++s) {
      const SilentAudioBackend::Record& r = silent().at(s);
      const bool wanted =
          (kind == "pitch" && r.kind == SilentAudioBackend::Record::Kind::Pitch) ||
          (kind == "volume" && r.kind == SilentAudioBackend::Record::Kind::Volume) ||
          (kind == "pan" && r.kind == SilentAudioBackend::Record::Kind::Pan);
      if (wanted && r.source.view() == source) out.push_back(r.value);
    }
    return out;
  }
  // Moves both readers to the same point: changes() starts at from_, while played() follows the
  // position kept by take().
  void mark() {
    from_ = silent().recorded();
    take();
  }

  DrivingSounds* sounds = nullptr;

 private:
  std::uint64_t from_ = 0;
};

// True only if each value is strictly above the one before. Fewer than two values give false, so a
// source that sent nothing cannot pass as rising.
bool rising(const std::vector<float>& values) {
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (!(values[i] > values[i - 1])) return false;
  }
  return values.size() >= 2;
}

TEST_F(DrivingSoundsTest, TheEnginesPitchAndLoudnessRiseWithTheThrottleOrTheSpeed) {
  struct Case {
    const char* what;
    bool reportsRevs;
  };
  for (const Case& c : {Case{"revs reported", true}, Case{"no revs: from the speed", false}}) {
    mark();
    for (int i = 0; i <= 10; ++i) {
      // Eleven even steps from 0 to 1: at i = 5, t is 0.5, which puts the revs midway between idle
      // and maximum and the speed at 11.
      const float t = static_cast<float>(i) / 10.0f;
      DriveSoundState s;
      // Zero revs stand for an engine that reports none; the pitch must then come from the speed,
      // which both rows raise alike.
      s.rpm = c.reportsRevs ? s.idleRpm + t * (s.maxRpm - s.idleRpm) : 0.0f;
      s.load = c.reportsRevs ? t : 0.0f;
      s.throttle = t;
      s.speed = 22.0f * t;
      hear(s);
    }
    const std::vector<float> pitch = changes("pitch", "Engine");
    const std::vector<float> volume = changes("volume", "Engine");
    EXPECT_TRUE(rising(pitch)) << c.what;
    EXPECT_TRUE(rising(volume)) << c.what;
    ASSERT_FALSE(pitch.empty());
    EXPECT_NEAR(named("Engine").pitch(), pitch.back(), 1e-6f);
    EXPECT_GT(pitch.back(), 1.8f) << c.what << ": the top of the revs is well above idle";
    EXPECT_LT(pitch.back(), 2.5f) << c.what;
    // Back to idle for the next case.
    hear(DriveSoundState{.rpm = 700.0f});
  }
}

TEST_F(DrivingSoundsTest, ASteadyDriveSendsNoChangesAndAStoppedEngineIdles) {
  DriveSoundState cruise{.rpm = 1500.0f, .load = 0.4f, .speed = 12.0f};
  hear(cruise);
  // One hearing has to settle every source: a value still easing towards its target would leave
  // records in the 30 frames below.
  mark();
  for (int i = 0; i < 30; ++i) hear(cruise);
  EXPECT_EQ(take(), Lines{}) << "the same state heard again changes nothing";
  hear(DriveSoundState{});
  EXPECT_NEAR(named("Engine").pitch(), 1.0f, 1e-3f) << "no revs and no speed: the idle clip";
}

TEST_F(DrivingSoundsTest, EachShiftClunksOnceAndTheFirstCountHeardIsTheBaseline) {
  hear(DriveSoundState{.shifts = 3});
  EXPECT_EQ(played(), Lines{}) << "shifts made before the sounds listened are not heard";
  // After the baseline of 3, the counts 4, 4, 5 hold two increases, so two clunks; the repeated 4
  // adds none.
  hear(DriveSoundState{.shifts = 4});
  hear(DriveSoundState{.shifts = 4});
  hear(DriveSoundState{.shifts = 5});
  EXPECT_EQ(played(), (Lines{"GearShift_clip", "GearShift_clip"}));
}

TEST_F(DrivingSoundsTest, TheAirBrakeHissesOncePerStop) {
  auto drive = [&](float speed, bool braking, bool frozen = false) {
    hear(DriveSoundState{.speed = speed, .braking = braking, .frozen = frozen});
  };
  drive(0.0f, true);
  EXPECT_EQ(played(), Lines{}) << "standing at the start is not a stop";
  // Only the first speed, 10, comes without the brake. One hiss is due for the whole stop; the
  // repeated states at rest, and the hold after them, must not add another.
  for (float v : {10.0f, 6.0f, 3.0f, 1.0f, 0.1f, 0.0f, 0.0f}) drive(v, v < 9.0f);
  drive(0.0f, false, true);  // the game then holds it for its passengers
  EXPECT_EQ(played(), Lines{"AirBrake_clip"});
  // Moving again makes a new hiss possible. Coasting down to 0.2 without the brake does not use it
  // up, so braking at 0.1 afterwards still sounds it.
  for (float v : {5.0f, 10.0f, 4.0f, 0.2f}) drive(v, false);
  EXPECT_EQ(played(), Lines{}) << "rolling to a halt without the brake";
  drive(0.1f, true);
  EXPECT_EQ(played(), Lines{"AirBrake_clip"}) << "then braking it still";
  for (float v : {8.0f, 4.0f}) drive(v, false);
  // Freezing counts as a stop by itself, with no brake and a speed of 4.
  drive(4.0f, false, true);
  EXPECT_EQ(played(), Lines{"AirBrake_clip"}) << "frozen at a stop still moving";
}

TEST_F(DrivingSoundsTest, DoorsSignalsTyresAndKnocksSoundAsTheyHappen) {
  hear(DriveSoundState{});
  hear(DriveSoundState{.doorsOpen = true});
  hear(DriveSoundState{.doorsOpen = true});
  hear(DriveSoundState{.doorsOpen = false});
  EXPECT_EQ(played(), (Lines{"DoorOpen_clip", "DoorClose_clip"}));

  // Both are loops that last as long as their flag is set, so isPlaying() is checked after each
  // state.
  hear(DriveSoundState{.indicating = true, .horn = true});
  EXPECT_TRUE(named("Indicator").isPlaying());
  EXPECT_TRUE(named("Horn").isPlaying());
  hear(DriveSoundState{.indicating = true});
  EXPECT_TRUE(named("Indicator").isPlaying());
  EXPECT_FALSE(named("Horn").isPlaying());
  hear(DriveSoundState{});
  EXPECT_FALSE(named("Indicator").isPlaying());
  played();

  hear(DriveSoundState{.speed = 12.0f});
  EXPECT_FALSE(named("Tyres").isPlaying()) << "driving straight is quiet";
  hear(DriveSoundState{.speed = 12.0f, .slip = 2.5f});
  const float sliding = named("Tyres").volume();
  // No slip here: sideways acceleration alone has to make the tyres sound, and the negative sign
  // shows that its size counts, not its direction.
  hear(DriveSoundState{.speed = 12.0f, .lateralAcceleration = -8.0f});
  EXPECT_GT(sliding, 0.2f);
  EXPECT_GT(named("Tyres").volume(), sliding) << "a hard turn the other way squeals louder";
  // The same slip of 2.5 as before, but at a speed of 0.5 in place of 12: the speed scales the
  // squeal down.
  hear(DriveSoundState{.speed = 0.5f, .slip = 2.5f});
  EXPECT_LT(named("Tyres").volume(), sliding) << "crawling sideways hardly squeals";
  played();

  // Three knocks, each one frame after the last, must give a single thump between them.
  hear(DriveSoundState{.impact = 0.5f});
  hear(DriveSoundState{.impact = 2.0f});
  const float soft = named("Thump").volume();
  hear(DriveSoundState{.impact = 2.0f});
  EXPECT_EQ(played(), (Lines{"Thump_clip"})) << "a knock right after another is the same knock";
  // Twenty frames are a third of a second, enough for the next knock to count as a new one.
  step(20);
  hear(DriveSoundState{.impact = 9.0f});
  EXPECT_EQ(played(), (Lines{"HardThump_clip"}));
  EXPECT_GT(named("HardThump").volume(), soft);
}

TEST_F(DrivingSoundsTest, TrafficFadesWithDistanceAndIsHeardFromItsSide) {
  hear(DriveSoundState{});
  // The cast rounds down, so one more frame makes sure the fade is over. Within it, the growing
  // level could hide the drop with distance.
  step(static_cast<int>(DrivingSounds::kFadeIn / kDt) + 1);  // past the level's fade in
  float last = 2.0f;
  for (float metres : {4.0f, 10.0f, 25.0f, 50.0f, 65.0f}) {
    DriveSoundState s;
    s.carCount = 1;
    s.cars[0] = {{metres, 0.0f, 0.0f}, 10.0f};  // on the listener's right
    hear(s);
    const float volume = named("Car1").volume();
    EXPECT_LT(volume, last) << metres << " m";
    EXPECT_GT(named("Car1").pan(), 0.5f) << metres << " m";
    last = volume;
  }
  DriveSoundState gone;
  gone.carCount = 2;
  // Listed first but one metre beyond kFar, while the second car is 8 m to the left. Sources go by
  // nearness, not by place in the array, so Car1 swings from right to left and Car2 is silent.
  gone.cars[0] = {{0.0f, 0.0f, HeardFrom::kFar + 1.0f}, 10.0f};
  gone.cars[1] = {{-8.0f, 0.0f, 0.0f}, 10.0f};
  hear(gone);
  EXPECT_LT(named("Car1").pan(), -0.5f) << "the nearest car, on the left, takes the first source";
  EXPECT_EQ(named("Car2").volume(), 0.0f) << "a car past the far edge is not heard";
}

}  // namespace
}  // namespace fb::test
