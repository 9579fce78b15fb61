// The getting-ready countdown at an intermediate stop: its texts second by second, and the start
// button pressed in the middle of it.

#include "play/route/RouteFixture.h"

namespace fb::test {
namespace {

// Drives the bus onto a park stop and watches the countdown text change once a second. arrive()
// has to come first, because its last frame delivers the trigger that starts the wait the tests
// then measure in frames. One test lets the countdown run out, the other presses start in the
// middle of a second.
class GettingReady : public RouteFixture {
 protected:
  void arrive() {
    drive(0, 0);
    enter(volume("ParkBus"));
  }
  bool startTextShown() { return object("StartText").activeSelf(); }
  bool timeTextShown() { return object("RemaingTimeText").activeSelf(); }
  /// The countdown text after each of the next `n` seconds.
  Names secondBySecond(int n) {
    Names texts;
    for (int i = 0; i < n; ++i) {
      frames(60);
      texts.push_back(text("RemaingTimeText"));
    }
    return texts;
  }
};

TEST_F(GettingReady, TheCountdownReadsFourToZeroThenThePassengersCome) {
  arrive();
  const std::string before = text("RemaingTimeText");
  EXPECT_FALSE(startTextShown());
  EXPECT_TRUE(timeTextShown());
  EXPECT_TRUE(panelShown(GameManager::GettingReadyPanel));
  // Runs 59 of the second's 60 frames, so the next single frame is the one that writes the first
  // text.
  almost(1.0);
  EXPECT_EQ(text("RemaingTimeText"), before) << "nothing is written before the first second";
  frames(1);
  Names texts{text("RemaingTimeText")};
  for (const std::string& t : secondBySecond(4)) texts.push_back(t);
  EXPECT_EQ(texts, (Names{"Passengers Ready in 4", "Passengers Ready in 3", "Passengers Ready in 2",
                          "Passengers Ready in 1", "Passengers Ready in 0"}));
  EXPECT_TRUE(startTextShown());
  EXPECT_FALSE(timeTextShown());
  EXPECT_FALSE(panelShown(GameManager::GettingReadyPanel));
  EXPECT_TRUE(active("DoorButton"));
  EXPECT_TRUE(bridge().isGettingStartPressed);
  // All five texts leave the time at 5, while the early start below leaves it at 2 after three.
  EXPECT_EQ(bridge().time, 5.0f);
}

TEST_F(GettingReady, PressingStartEndsTheCountdownAfterTheSecondItIsIn) {
  arrive();
  secondBySecond(2);
  // Half of the third second: the press falls between the writing of 3 and of 2.
  frames(30);
  gm().GettingReadyStartClick();
  EXPECT_TRUE(active("DoorButton"));
  EXPECT_EQ(text("RemaingTimeText"), "Passengers Ready in 3");
  frames(30);
  EXPECT_EQ(text("RemaingTimeText"), "Passengers Ready in 2") << "the running second still ends";
  secondBySecond(3);
  EXPECT_EQ(text("RemaingTimeText"), "Passengers Ready in 2");
  EXPECT_EQ(bridge().time, 2.0f);
  EXPECT_FALSE(startTextShown()) << "both texts stay as they were";
  EXPECT_TRUE(timeTextShown());
}

}  // namespace
}  // namespace fb::test
