// The keys' ramps: a held key moves its axis over a few tenths of a second and lets it back
// faster, the same whatever the frame rate; the pads and the handbrake act at once.

#include "window/DriveControls.h"

#include <gtest/gtest.h>

#include <vector>

namespace fb {
namespace {

using Ramp = DriveControls::Ramp;

TEST(DriveControls, AnAxisRampsOutFromRestAndBackToItFaster) {
  struct Case {
    const char* what;
    float from, target, dt;
    Ramp ramp;
    float expected;
  };
  // Ramp rates are in axis units a second: out applies moving away from 0, back moving toward it.
  const Ramp steer = DriveControls::kSteer;
  const Ramp brake = DriveControls::kBrake;
  const float out = steer.out;
  const float back = steer.back;
  // Expected values come from the rates, so retuning them keeps most rows true. The crossing rows
  // still need 0.5 / back to lie between 0.05 s and 0.2 s. If back were 5, coming from 0.5 to the
  // middle would take 0.1 s, and the other 0.1 s of a 0.2 s frame would go outward at the out
  // rate.
  const std::vector<Case> cases = {
      {"held from rest", 0.0f, 1.0f, 0.1f, steer, 0.1f * out},
      {"held on toward full lock", -0.2f, -1.0f, 0.1f, steer, -0.2f - 0.1f * out},
      {"full lock reached and kept", 0.0f, 1.0f, 1.0f, steer, 1.0f},
      {"let go: back to the middle", 1.0f, 0.0f, 0.1f, steer, 1.0f - 0.1f * back},
      {"let go long enough: at rest", 0.3f, 0.0f, 1.0f, steer, 0.0f},
      {"the other key: back to the middle, then out", 0.5f, -1.0f, 0.2f, steer,
       -(0.2f - 0.5f / back) * out},
      {"the other key, a short frame: still coming back", 0.5f, -1.0f, 0.05f, steer,
       0.5f - 0.05f * back},
      {"the brake pedal down", 0.0f, 1.0f, 0.1f, brake, 0.1f * brake.out},
      {"no time, no move", 0.4f, 1.0f, 0.0f, steer, 0.4f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DriveControls::toward(c.from, c.target, c.dt, c.ramp), c.expected, 1e-5f) << c.what;
  }
  // 1 / out is the time from rest to full lock, so these two bounds hold out between 2 and 5 a
  // second. Later expectations lean on that range.
  EXPECT_GT(1.0f / steer.out, 0.2f) << "full lock takes a few tenths of a second";
  EXPECT_LT(1.0f / steer.out, 0.5f);
  EXPECT_GT(steer.back, steer.out) << "and comes back faster";
}

// The steer right key held 0.2 s, then let go, read at 0.2 s and 0.3 s, played at frame rates
// from 20 to 240 a second and with frames of uneven lengths.
TEST(DriveControls, TheRampIsTheSameAtEveryFrameRate) {
  // Returns the steer at 0.2 s and at 0.3 s. The key is let go after the first reading, so the
  // frames that follow ramp back.
  auto play = [](const std::vector<float>& frames) {
    DriveControls c;
    c.key(WindowAction::SteerRight, true);
    std::vector<float> seen;
    float t = 0.0f;
    for (float dt : frames) {
      c.advance(dt);
      t += dt;
      // Summed float frame times rarely land exactly on 0.2. The tolerance must stay well under
      // the shortest frame, about 4.2 ms at 240 a second, so that one frame alone matches, and the
      // frames given must have a boundary there.
      if (std::abs(t - 0.2f) < 1e-4f) {
        seen.push_back(c.intent().steer);
        c.key(WindowAction::SteerRight, false);
      }
      if (std::abs(t - 0.3f) < 1e-4f) seen.push_back(c.intent().steer);
    }
    return seen;
  };
  // One frame per phase is the reference: a 0.2 s frame out and a 0.1 s frame back.
  const std::vector<float> once = play({0.2f, 0.1f});
  ASSERT_EQ(once.size(), 2u);
  EXPECT_NEAR(once[0], 0.2f * DriveControls::kSteer.out, 1e-5f);
  // With 2 frames in a tenth of a second the rate is 20 fps, with 24 it is 240; three tenths cover
  // the whole play.
  for (int perTenth : {2, 3, 6, 15, 24}) {
    std::vector<float> frames(static_cast<std::size_t>(3 * perTenth), 0.1f / perTenth);
    std::vector<float> seen = play(frames);
    // Stops before indexing if a frame boundary missed either reading time.
    ASSERT_EQ(seen.size(), 2u) << perTenth * 10 << " fps";
    EXPECT_NEAR(seen[0], once[0], 1e-4f) << perTenth * 10 << " fps";
    EXPECT_NEAR(seen[1], once[1], 1e-4f) << perTenth * 10 << " fps";
  }
  std::vector<float> uneven;
  // Each pair lasts 20 ms, so ten pairs end at 0.2 s and all fifteen at 0.3 s.
  for (int i = 0; i < 15; ++i) uneven.insert(uneven.end(), {0.005f, 0.015f});
  std::vector<float> seen = play(uneven);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0], once[0], 1e-4f) << "uneven frames";
  EXPECT_NEAR(seen[1], once[1], 1e-4f) << "uneven frames";
}

TEST(DriveControls, ATapSteersALittleAndTheBusAnswersInTheFrameOfThePress) {
  DriveControls c;
  c.key(WindowAction::SteerLeft, true);
  c.key(WindowAction::Throttle, true);
  // With out between 2 and 5, one frame moves the steer by 0.033 to 0.083, inside the bounds
  // checked below.
  c.advance(1.0f / 60.0f);
  DriveInput first = c.intent();
  EXPECT_LT(first.steer, 0.0f) << "the first frame already steers";
  EXPECT_GT(first.steer, -0.1f) << "a little";
  EXPECT_GT(first.throttle, 0.0f);
  c.key(WindowAction::SteerLeft, false);
  // The return must stop at the middle without swinging past it, which is why exactly 0 is
  // expected.
  for (int i = 0; i < 3; ++i) c.advance(1.0f / 60.0f);
  EXPECT_EQ(c.intent().steer, 0.0f) << "back in the middle";
}

TEST(DriveControls, TheHandbrakeAndThePadsActAtOnceAndNothingDrivesWhileTheControlsAreHidden) {
  DriveControls c;
  c.key(WindowAction::Handbrake, true);
  // No advance comes between the press and the reading, so a ramped value would still be 0 here.
  EXPECT_EQ(c.intent().handbrake, 1.0f) << "a lever, not a ramp";
  c.key(WindowAction::Handbrake, false);
  c.padHandbrake(true);
  EXPECT_EQ(c.intent().handbrake, 1.0f) << "the pad's button";
  c.padHandbrake(false);
  c.pad(-0.6f, 0.7f, 0.0f);
  EXPECT_FLOAT_EQ(c.intent().steer, -0.6f) << "a stick is not ramped";
  EXPECT_FLOAT_EQ(c.intent().throttle, 0.7f);

  // The stick and triggers go back to zero first, so the throttle read below can come from the key
  // alone.
  c.pad(0.0f, 0.0f, 0.0f);
  c.key(WindowAction::Throttle, true);
  c.key(WindowAction::Handbrake, true);
  c.advance(1.0f);
  // Neither key is let go while the controls are hidden. The throttle had a full second to ramp up
  // before, and another second passes hidden, yet one frame after showing it must be near rest:
  // hiding clears the ramp and hidden time does not build it.
  c.shown(false);
  c.advance(1.0f / 60.0f);
  EXPECT_EQ(c.intent().throttle, 0.0f);
  EXPECT_EQ(c.intent().handbrake, 0.0f);
  c.advance(1.0f);
  c.shown(true);
  c.advance(1.0f / 60.0f);
  EXPECT_LT(c.intent().throttle, 0.1f) << "a key held meanwhile ramps up again from rest";
  // Lets go of both keys still held, with no key-up for either.
  c.release();
  c.advance(1.0f / 60.0f);
  EXPECT_EQ(c.intent().throttle, 0.0f);
  EXPECT_EQ(c.intent().handbrake, 0.0f);
}

}  // namespace
}  // namespace fb
