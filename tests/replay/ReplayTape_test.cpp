// The tape gives back every frame it was given, to the tape's steps, and stays small for the
// smooth controls a driver holds.

#include "replay/ReplayTape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fb {
namespace {

bool same(const ReplayStep& a, const ReplayStep& b) {
  const DriveInput x = ReplayTape::rounded(a.input);
  return x.throttle == b.input.throttle && x.steer == b.input.steer && x.brake == b.input.brake &&
         x.handbrake == b.input.handbrake && a.signals == b.signals && a.clicks == b.clicks &&
         a.steps == b.steps;
}

std::vector<ReplayStep> readBack(const std::vector<std::uint8_t>& tape, std::string& error) {
  ReplayTapeReader reader(tape);
  std::vector<ReplayStep> steps;
  for (ReplayStep step; reader.next(step);) steps.push_back(step);
  error = reader.error();
  return steps;
}

// The extremes of every control, a jump from one end to the other, lamps, clicks, and runs of
// unchanged frames longer than one byte holds, and frames of more than one step (a window's slow
// frames) among them.
TEST(ReplayTape, GivesBackEveryFrame) {
  std::vector<ReplayStep> steps;
  steps.push_back({DriveInput{1.0f, -1.0f, 1.0f, 1.0f}, {}, {}});
  steps.push_back({DriveInput{-1.0f, 1.0f, 0.0f, 0.0f}, {true, Indicator::Hazard, true}, {}});
  for (int i = 0; i < 300; ++i) steps.push_back(steps.back());
  steps.push_back({DriveInput{0.3f, 0.01f, 0.5f, 0.0f}, {}, {"Canvas/Toll/Cash", "Canvas/Door"}});
  steps.push_back({DriveInput{0.3f, 0.01f, 0.5f, 0.0f}, {}, {"Canvas/Door"}});
  for (int i = 0; i < 129; ++i) steps.push_back({DriveInput{0.3f, 0.01f, 0.5f, 0.0f}, {}, {}});
  for (int length : {2, 2, 1, ReplayTape::kMostSteps, 3})
    steps.push_back({DriveInput{0.3f, 0.01f, 0.5f, 0.0f}, {}, {}, length});
  for (int i = 0; i < 200; ++i) steps.push_back(steps.back());
  ReplayTapeWriter writer;
  for (const ReplayStep& step : steps) writer.add(step);
  EXPECT_EQ(writer.frames(), steps.size());
  std::string error;
  std::vector<ReplayStep> back = readBack(writer.finish(), error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(back.size(), steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_TRUE(same(steps[i], back[i])) << i;
}

// A minute of a wheel swung gently to and fro, left to right every twelve seconds, and the
// throttle eased on and off: a few kilobytes.
TEST(ReplayTape, AMinuteOfSmoothDrivingTakesAFewKilobytes) {
  ReplayTapeWriter writer;
  for (int i = 0; i < 3600; ++i) {
    const float t = static_cast<float>(i) / 60.0f;
    writer.add({DriveInput{0.5f + 0.5f * std::sin(t * 0.3f), 0.3f * std::sin(t * 0.5f), 0.0f, 0.0f},
                {},
                {}});
  }
  EXPECT_LT(writer.finish().size(), 4000u);
}

TEST(ReplayTape, RefusesBadBytes) {
  struct Case {
    std::vector<std::uint8_t> tape;
    const char* error;
  };
  const Case cases[] = {
      {{0x40, 0x00}, "a frame's length out of range"},
      {{0x40, 0x3d}, "a frame's length out of range"},  // 61 steps
      {{0x40}, "it ends inside a frame"},
      {{0x01}, "it ends inside a frame"},
      {{0x01, 0x80, 0x02}, "a control out of range"},  // the throttle up by 128
      {{0x04, 0x01}, "a control out of range"},        // a brake below nothing
      {{0x10, 0x10}, "unknown lamps"},
      {{0x20, 0x01, 0x05, 'a'}, "a clicked name runs past the end"},
      {{0x20, 0x41}, "too many clicks in a frame"},
      {{0x01, 0xff, 0xff, 0xff, 0xff, 0xff}, "a number too long"},
  };
  for (const Case& c : cases) {
    std::string error;
    readBack(c.tape, error);
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace fb
