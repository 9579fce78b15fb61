// A source's plays, stops and volumes reach the engine's back end; the silent one keeps a ring.

#include <string>

#include "AudioTest.h"

namespace fb::test {
namespace {

// Drives single audio sources by hand and compares the text records the silent back end leaves.
// Each test has its own engine, builds sources with source(), acts on them and then calls take(),
// so an expected list holds everything sent since the test began. Times in those lists move on
// only when step() runs.
class AudioSourceTest : public AudioTest {
 protected:
  AudioSource& source(const std::string& name, float clipLength, bool loop) {
    AudioSource& s = engine.world().create(name).addComponent<AudioSource>();
    s.clip = makeClip(name + "_clip", clipLength);
    s.loop = loop;
    return s;
  }
};

TEST_F(AudioSourceTest, AOneShotEndsAfterItsLengthALoopWhenStoppedOrDisabled) {
  AudioSource& shot = source("shot", 0.2f, false);
  AudioSource& loop = source("loop", 0.25f, true);
  shot.play();
  loop.play("Engine");
  // Fifteen frames of 1/60 s outlast the 0.2 s clip and also make one full turn of the 0.25 s
  // loop, which must not end it.
  step(15);  // 0.25 s
  EXPECT_FALSE(shot.isPlaying());
  EXPECT_TRUE(loop.isPlaying());
  shot.gameObject().setActive(false);
  loop.gameObject().setActive(false);
  EXPECT_FALSE(loop.isPlaying());
  EXPECT_EQ(take(true), (Lines{"play shot shot_clip t=0.000",
                               "play loop loop_clip as Engine t=0.000", "stop loop t=0.250"}))
      << "only what still sounds is stopped";
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEveryEnable) {
  AudioSource& hum = source("hum", 1.0f, true);
  hum.playOnAwake = true;
  // No stop line is expected for this call: playOnAwake was set after the component was added, so
  // nothing sounds yet.
  hum.setEnabled(false);
  hum.setEnabled(true);
  step();
  hum.setEnabled(false);
  hum.setEnabled(true);
  EXPECT_EQ(take(true),
            (Lines{"play hum hum_clip t=0.000", "stop hum t=0.017", "play hum hum_clip t=0.017"}));
}

TEST_F(AudioSourceTest, WithoutAClipOrWhileDisabledNothingPlaysAndOneErrorLineSaysWhy) {
  AudioSource& silent = engine.world().create("mute").addComponent<AudioSource>();
  silent.play();
  AudioSource& off = source("off", 1.0f, false);
  off.setEnabled(false);
  off.play();
  EXPECT_EQ(take(), Lines{});
  EXPECT_EQ(errors("AudioSource mute has no clip: nothing plays"), 1u);
  EXPECT_EQ(errors("AudioSource off is not enabled on an active object: nothing plays"), 1u);
  EXPECT_EQ(silent.playCount() + off.playCount(), 0);
}

TEST_F(AudioSourceTest, TheSilentBackEndKeepsTheNewestRecordsAndCutsLongNames) {
  AudioSource& s = source(std::string(60, 'n'), 1.0f, false);
  const std::size_t extra = 5;
  // Each value equals its record's number, counted from 0. With five more records than the ring
  // holds, numbers 0 to 4 are gone and at(5) is the oldest, with value 5.
  for (std::size_t i = 0; i < SilentAudioBackend::kKeep + extra; ++i) {
    s.setVolume(static_cast<float>(i));
  }
  const SilentAudioBackend& records = silent();
  EXPECT_EQ(records.recorded(), SilentAudioBackend::kKeep + extra);
  EXPECT_EQ(records.oldestKept(), extra);
  EXPECT_EQ(records.at(extra).value, static_cast<float>(extra));
  EXPECT_EQ(records.at(records.recorded() - 1).value,
            static_cast<float>(SilentAudioBackend::kKeep + extra - 1));
  EXPECT_EQ(records.at(extra).source.view(), std::string(SilentAudioBackend::Name::kMax, 'n'));
}

}  // namespace
}  // namespace fb::test
