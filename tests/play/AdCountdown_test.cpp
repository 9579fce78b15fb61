/*
 * Steps a small level frame by frame and watches when the ad announcement panel appears, what it
 * counts and when it goes. In level play a test arms the countdown by setting isAdTimerStart,
 * while mode 3 has it armed from the start. Most moments are bracketed by a check just before and
 * one just after.
 */
#include <gtest/gtest.h>

#include "play/GameManager.h"
#include "support/MiniLevel.h"

namespace fb {
namespace {

class AdCountdown : public test::MiniLevel {
 protected:
  std::string text() { return object("AdLoadingText").getComponent<Text>()->text; }
  bool shown() { return object("AdLoadingPanel").activeSelf(); }

  void endDuringTheAnnouncement(void (GameManager::*end)()) {
    start({1, 0});
    gm().isAdTimerStart = true;
    // The panel comes up at 6 s, so this lands about 2 s into its four-second run, mid-count.
    seconds(8);
    ASSERT_TRUE(shown());
    std::string frozen = text();
    (gm().*end)();
    EXPECT_FALSE(shown()) << "not left over the level's panels";
    seconds(10);
    EXPECT_FALSE(shown());
    EXPECT_EQ(text(), frozen) << "the countdown stays frozen";
    // Running out clears this flag in level play, so a flag still set shows the countdown was
    // halted and did not finish.
    EXPECT_TRUE(gm().isAdTimerStart);
  }
};

TEST_F(AdCountdown, LevelPlayAnnouncesForFourSecondsThenStopsUntilTheNextStop) {
  start({1, 0});
  gm().isAdTimerStart = true;
  seconds(5.9);
  EXPECT_FALSE(shown());
  seconds(0.2);
  EXPECT_TRUE(shown()) << "shown just after 6 s of counting";
  EXPECT_EQ(text(), "Commercial Ad is Loading In 3S");
  std::vector<std::string> texts;
  while (shown()) {
    if (texts.empty() || texts.back() != text()) texts.push_back(text());
    frames(1);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Commercial Ad is Loading In 3S", "Commercial Ad is Loading In 2S",
                       "Commercial Ad is Loading In 1S", "Commercial Ad is Loading In 0S"}));
  EXPECT_FALSE(gm().isAdTimerStart);
  seconds(20);
  EXPECT_FALSE(shown());
}

TEST_F(AdCountdown, TheOpenWorldRepeatsEverySixtySeconds) {
  start({1, 0}, 3);
  ASSERT_TRUE(gm().isAdTimerStart);
  int announcements = 0;
  bool was = false;
  // At 60 frames a second this is 181 s. The first announcement comes at 56 s and the others 60 s
  // apart, so those at 116 s and 176 s fit in and one at 236 s does not.
  for (int i = 0; i < 60 * 181; ++i) {
    frames(1);
    if (shown() && !was) ++announcements;
    was = shown();
  }
  EXPECT_EQ(announcements, 3);
  EXPECT_TRUE(gm().isAdTimerStart);
}

TEST_F(AdCountdown, OfflineItFreezesAndResumesWhereItStopped) {
  start({1, 0}, 3);
  seconds(30);
  engine.device().setInternetReachable(false);
  seconds(100);
  EXPECT_FALSE(shown());
  engine.device().setInternetReachable(true);
  // 30 s before the break plus 25.9 s is 55.9 s, just short of 56; the 100 s offline add nothing.
  seconds(25.9);
  EXPECT_FALSE(shown());
  seconds(0.2);
  EXPECT_TRUE(shown()) << "56 s counted in all";
}

TEST_F(AdCountdown, ALostLevelHidesTheAnnouncementAndNothingCountsOrFires) {
  endDuringTheAnnouncement(&GameManager::DisplayGameOver);
}

TEST_F(AdCountdown, AWonLevelHidesTheAnnouncementAndNothingCountsOrFires) {
  endDuringTheAnnouncement(&GameManager::DisplayGameWin);
}

TEST_F(AdCountdown, APauseStopsItWhereItStood) {
  start({1, 0});
  gm().isAdTimerStart = true;
  seconds(5);
  gm().Pause();
  seconds(30);
  EXPECT_FALSE(shown());
  gm().Resume();
  seconds(0.9);
  EXPECT_FALSE(shown());
  seconds(0.2);
  EXPECT_TRUE(shown()) << "6 s counted, the pause not among them";
}

}  // namespace
}  // namespace fb
