// The player's texts: the shipped ones give every hint the first level needs, and a broken file
// leaves its texts out with an error line rather than stopping the game.

#include <gtest/gtest.h>

#include <fstream>

#include "content/GameContent.h"
#include "content/PlayerTextsFile.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace fb {
namespace {

TEST(PlayerTexts, TheShippedOnesHaveTipsAHintForEveryMomentAndTheKeys) {
  Log log;
  PlayerTexts texts = PlayerTextsFile::load(GameContent::defaultDir() / "ui", log);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_GE(texts.tips.size(), 5u);
  // An unknown moment also gives an empty text, as checked below, so a non-empty one proves that
  // the hint is there.
  for (const char* moment :
       {"brakeIntoBay", "openDoors", "waitForPassengers", "closeDoors", "payToll"}) {
    EXPECT_FALSE(texts.hint(moment).empty()) << moment;
  }
  EXPECT_TRUE(texts.hint("noSuchMoment").empty());
  // Must stop the test on failure, because the next line reads the third entry.
  ASSERT_EQ(texts.howToDrive.size(), 3u) << "the level start card has room for three";
  EXPECT_NE(texts.howToDrive[2].find("{brake}"), std::string::npos);
}

TEST(PlayerTexts, ABrokenFileLeavesItsTextsOutWithAnErrorLine) {
  test::TempDir dir;
  // One good tip, one number and one empty text. The log numbers tips by their place in the file,
  // counted from 1, so the bad ones are tips 2 and 3 although only one tip is kept.
  std::ofstream(dir.path() / "tips.json") << R"({"tips": ["Brake early.", 7, ""]})";
  std::ofstream(dir.path() / "hints.json") << R"({"howToDrive": 3, "hints": {"openDoors": "E",
                                                 "payToll": ["pay"]}})";
  Log log;
  PlayerTexts texts = PlayerTextsFile::load(dir.path(), log);
  EXPECT_EQ(texts.tips, std::vector<std::string>{"Brake early."});
  EXPECT_TRUE(log.contains("tip 2: field 'tips': is not a text"));
  EXPECT_TRUE(log.contains("tip 3: field 'tips': is not a text"));
  // A bad hint beside it does not cost the good one: `payToll` is a list and is left out alone.
  EXPECT_EQ(texts.hint("openDoors"), "E");
  EXPECT_TRUE(texts.hint("payToll").empty());
  EXPECT_TRUE(log.contains("hint payToll: field 'hints': is not a text"));
  EXPECT_TRUE(texts.howToDrive.empty());
  EXPECT_TRUE(log.contains("field 'howToDrive'"));

  // A log of its own, so that the count below starts from zero. The directory does not exist,
  // which gives one line each for `tips.json` and `hints.json`.
  Log missing;
  PlayerTexts none = PlayerTextsFile::load(dir.path() / "nowhere", missing);
  EXPECT_TRUE(none.tips.empty() && none.hints.empty());
  EXPECT_EQ(missing.lines().size(), 2u) << "one line a file";
}

}  // namespace
}  // namespace fb
