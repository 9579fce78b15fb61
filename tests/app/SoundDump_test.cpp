// `dump sounds` in a headless run: one line per sound played since the last such dump.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/AppTest.h"
#include "app/HeadlessRunner.h"

namespace fb {
namespace {

// Plays one scripted run headless, captures everything it prints and checks the sound lines in
// order. Clicks are placed between three dumps, so a sound repeated by a later dump, or one lost
// between two, changes the list.
TEST(SoundDump, ListsTheSoundsSinceTheLastDumpByIdOrClipName) {
  test::TempDir dir;
  RunOptions options;
  options.mode = 0;
  options.script = dir.write("script.txt",
                             "0.4 click LetsGoButton   # its panel's backdrop covers the HUD\n"
                             "0.5 click ControlChangeButton\n"
                             "0.6 dump sounds\n"
                             "0.7 click ControlChangeButton\n"
                             "0.7 click ControlChangeButton   # the same frame: dropped\n"
                             "0.8 dump sounds\n"
                             "0.9 dump sounds\n"
                             "0.9 quit\n");
  std::ostringstream out;
  ASSERT_EQ(HeadlessRunner(out).run(options), HeadlessRunner::kOk) << out.str();
  const std::vector<std::string> sounds = test::linesStartingWith(out.str(), "sound");
  // The first dump gives five lines: engine, music, ambience and the clicks at 0.4 and 0.5. The
  // second adds one, as the two clicks at 0.7 sound once, and the third adds none.
  ASSERT_EQ(sounds.size(), 6u) << out.str();
  EXPECT_EQ(sounds[0], "sound engine_hum t=0.000") << "a source's own clip goes by its name";
  // Either music clip may be the one playing, so the test accepts both.
  EXPECT_TRUE(sounds[1] == "sound music_drive_a t=0.000" ||
              sounds[1] == "sound music_drive_b t=0.000")
      << sounds[1];
  EXPECT_EQ(sounds[2], "sound ambient_city t=0.017") << "the world's bed, rising from frame two";
  EXPECT_EQ(sounds[3], "sound ButtonClick t=0.400") << "a pool's play goes by its sound id";
  EXPECT_EQ(sounds[4], "sound ButtonClick t=0.500");
  EXPECT_EQ(sounds[5], "sound ButtonClick t=0.700");
  const std::string afterLast = out.str().substr(out.str().find("sound ButtonClick t=0.700"));
  // The leading newline keeps the 0.700 line itself, which starts this tail, from matching.
  EXPECT_EQ(afterLast.find("\nsound "), std::string::npos) << "the last dump has nothing new";
}

}  // namespace
}  // namespace fb
