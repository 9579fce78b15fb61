/*
 * Feeds a run of window actions to one SignalKeys and compares the BusSignals it holds after each
 * of them, so a row's result rests on the rows before it. An action that is no signal's key, and a
 * horn still held when the keys are let go, are checked after the run.
 */
#include "window/SignalKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace fb {
namespace {

// Presses in order, each with what the signals are after it.
TEST(SignalKeys, TheLampKeysSwitchTheIndicatorsGoOffOnASecondPressAndTheHornSoundsWhileHeld) {
  struct Step {
    WindowAction action;
    bool down;
    bool headlights;
    Indicator indicator;
    bool horn;
  };
  using A = WindowAction;
  using I = Indicator;
  // A lamp's key acts on its press and its release changes nothing; the horn follows both. Left
  // pressed while Right is on goes straight to Left, not through Off.
  const std::vector<Step> steps = {
      {A::IndicatorLeft, true, false, I::Left, false},
      {A::IndicatorLeft, false, false, I::Left, false},
      {A::IndicatorLeft, true, false, I::Off, false},
      {A::IndicatorRight, true, false, I::Right, false},
      {A::IndicatorLeft, true, false, I::Left, false},
      {A::Headlights, true, true, I::Left, false},
      {A::Headlights, false, true, I::Left, false},
      {A::Horn, true, true, I::Left, true},
      {A::Horn, false, true, I::Left, false},
      {A::Headlights, true, false, I::Left, false},
      {A::IndicatorRight, true, false, I::Right, false},
      {A::IndicatorRight, true, false, I::Off, false},
  };
  SignalKeys keys;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    EXPECT_TRUE(keys.key(s.action, s.down)) << "step " << i;
    EXPECT_EQ(keys.signals(), (BusSignals{s.headlights, s.indicator, s.horn})) << "step " << i;
  }
  EXPECT_FALSE(keys.key(WindowAction::Door, true)) << "not a lamp's key";
  keys.key(WindowAction::Horn, true);
  keys.release();
  EXPECT_FALSE(keys.signals().horn) << "the window lost the keyboard";
}

}  // namespace
}  // namespace fb
