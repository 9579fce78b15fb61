// The complete panel names the kinds of harsh moment a ride had, so the player knows what to
// drive more gently.

#include "play/ComfortWords.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

TEST(ComfortWords, NamesEachKindOfHarshMoment) {
  struct Case {
    int starts, stops, turns;
    const char* words;
  };
  const Case cases[] = {
      {0, 0, 0, "no harsh moments"},
      {1, 0, 0, "1 hard start"},
      {0, 3, 0, "3 harsh stops"},
      {0, 0, 2, "2 sharp turns"},
      {2, 1, 0, "3 harsh: 2 starts, 1 stop"},
      {1, 1, 1, "3 harsh: 1 start, 1 stop, 1 turn"},
  };
  for (const Case& c : cases) EXPECT_EQ(ComfortWords::of(c.starts, c.stops, c.turns), c.words);
}

}  // namespace
}  // namespace fb
