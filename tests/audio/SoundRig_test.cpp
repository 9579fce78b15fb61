// The real scenes' sound: every sound id has a pool of clips that load from data/sounds, the
// music and the engine's hum play, and the gameplay buttons click.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/GameplaySoundController.h"
#include "audio/MenuSoundController.h"
#include "progress/DataController.h"
#include "sound/AudioBackend.h"
#include "sound/SilentAudioBackend.h"
#include "support/GameFixture.h"
#include "ui/Button.h"

namespace fb {
namespace {

// Reads sound through the silent backend's record of what was asked of it, so the tests check
// plays without a sound device.
class SoundRigTest : public test::GameFixture {
 protected:
  /// The plays since the last call, as "SOURCE CLIP [as CUE]".
  std::vector<std::string> plays() {
    // A cast to a reference throws std::bad_cast if the engine runs on another backend, which
    // fails the test at once.
    auto& silent = dynamic_cast<SilentAudioBackend&>(engine.service<AudioBackend>());
    std::vector<std::string> out;
    // Starts where the last call stopped: with seen_ at 5 and 8 records made, it reads 5, 6 and 7.
    // Records of other kinds are passed over but still count as seen.
    for (std::uint64_t s = seen_; s < silent.recorded(); ++s) {
      const SilentAudioBackend::Record& r = silent.at(s);
      if (r.kind != SilentAudioBackend::Record::Kind::Play) continue;
      std::string line = std::string(r.source.view()) + " " + std::string(r.clip.view());
      if (!r.cue.view().empty()) line += " as " + std::string(r.cue.view());
      out.push_back(line);
    }
    seen_ = silent.recorded();
    return out;
  }
  std::size_t soundErrors() {
    std::size_t n = 0;
    for (const LogLine& l : engine.log().lines()) {
      // Adds the comparison as 0 or 1. It scans the whole log, so an error from scene loading
      // counts as well.
      n += l.level == LogLine::Level::Error &&
           (l.text.find("SoundBank") != std::string::npos ||
            l.text.find("Sound") != std::string::npos || l.text.find("Audio") != std::string::npos);
    }
    return n;
  }

 private:
  std::uint64_t seen_ = 0;
};

TEST_F(SoundRigTest, ADrivingSceneHasAPoolOfLoadedClipsForEverySoundId) {
  start(0, 0, 0);
  frames(1);
  GameplaySoundController* sound = GameplaySoundController::instance();
  ASSERT_NE(sound, nullptr);
  std::set<AudioLibrary> ids;
  for (const GameAudioPool& pool : sound->pool) {
    ids.insert(pool.type);
    EXPECT_GE(pool.clips.size(), 1u) << toString(pool.type);
    EXPECT_LE(pool.clips.size(), 3u) << toString(pool.type);
  }
  // The set drops repeated types, so its size reaches kAudioLibrarySize only if that many
  // different ids have a pool.
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(kAudioLibrarySize));

  const std::vector<std::string> first = plays();
  // Asserted, since the next lines index both entries. The hum is expected before the music, and
  // either of two drive tracks may have been picked.
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0], "EngineHum engine_hum");
  EXPECT_TRUE(first[1] == "Music music_drive_a" || first[1] == "Music music_drive_b") << first[1];
  EXPECT_TRUE(sound->audioMusic->loop);

  seconds(2.5);  // past every pool's minimum interval
  // Throws away whatever played during the wait, leaving one expected play per id below.
  plays();
  for (int id = 0; id < kAudioLibrarySize; ++id) sound->playFromPool(static_cast<AudioLibrary>(id));
  const std::vector<std::string> all = plays();
  ASSERT_EQ(all.size(), static_cast<std::size_t>(kAudioLibrarySize));
  for (int id = 0; id < kAudioLibrarySize; ++id) {
    // Compares just the end of the line, such as " as ButtonClick", because a pool may hold up to
    // three clips and any of them may be picked.
    const std::string cue = std::string(" as ") + toString(static_cast<AudioLibrary>(id));
    EXPECT_EQ(all[static_cast<std::size_t>(id)].substr(all[static_cast<std::size_t>(id)].size() -
                                                       cue.size()),
              cue);
  }
  EXPECT_EQ(soundErrors(), 0u);
}

TEST_F(SoundRigTest, TheHumFollowsSfxTheMusicDoesNotAndAGameplayButtonClicks) {
  start(0, 0, 0);
  seconds(1.0);
  DataController::instance()->setSfxVolume(0.5f);
  EXPECT_EQ(object("EngineHum").getComponent<AudioSource>()->volume(), 0.5f);
  // Still at full volume: the sfx change to 0.5 reaches the hum and leaves the music source alone.
  EXPECT_EQ(object("Music").getComponent<AudioSource>()->volume(), 1.0f);

  plays();
  EXPECT_TRUE(clickObject(object("ControlChangeButton")));
  EXPECT_EQ(plays(), (std::vector<std::string>{"click click as ButtonClick"}));
}

TEST_F(SoundRigTest, TheMainMenuPlaysItsThemeAndClicksAndItsMusicTakesTheMusicVolume) {
  startScene("MainMenu");
  frames(1);
  MenuSoundController* sound = MenuSoundController::instance();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(plays(), (std::vector<std::string>{"Music music_menu"}));
  // In the real menu both fields name one source, so the music slider does reach the theme that is
  // playing.
  EXPECT_EQ(sound->menuMusicSource.get(), sound->audioMusic.get());
  DataController::instance()->setMusicVolume(0.3f);
  EXPECT_EQ(sound->audioMusic->volume(), 0.3f);

  seconds(0.5);
  sound->playFromPool(AudioLibrary::ButtonClick);
  EXPECT_EQ(plays(), (std::vector<std::string>{"click click as ButtonClick"}));
  EXPECT_EQ(soundErrors(), 0u);
}

}  // namespace
}  // namespace fb
