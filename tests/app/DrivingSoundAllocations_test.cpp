// A steady drive's sounds take nothing from the heap, as the window counts it: the feed reading
// the bus and the traffic, and the driving sounds hearing a state that changes every frame
// (revs, slide, cars moving round the listener) with the silent back end recording it all.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "app/AllocationCounter.h"
#include "audio/DrivingSounds.h"
#include "scenes/SoundRigFeed.h"
#include "support/GameFixture.h"
#include "ui/Button.h"
#include "vehicle/VehicleInput.h"

namespace fb::test {
namespace {

class DrivingSoundAllocations : public GameFixture {
 protected:
  ~DrivingSoundAllocations() override { VehicleInput::set({}); }
};

TEST_F(DrivingSoundAllocations, ASteadyDrivesSoundsAllocateNothing) {
  ASSERT_TRUE(AllocationCounter::counting()) << "the test links the program's operator new";
  start(0, 0, 0);
  frames(2);
  clickObject(object("LetsGoButton"));
  VehicleInput::set({0.6f, 0.1f, 0.0f});
  seconds(2.0);  // every loop has started and every clip is read
  SoundRigFeed* feed = object("DrivingSounds").getComponent<SoundRigFeed>();
  DrivingSounds* sounds = object("DrivingSounds").getComponent<DrivingSounds>();
  ASSERT_NE(feed, nullptr);
  ASSERT_NE(sounds, nullptr);

  std::uint64_t made = 0;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    const float t = static_cast<float>(i) / 120.0f;
    DriveSoundState s;
    s.rpm = 900.0f + 1200.0f * t;
    s.load = 0.5f + 0.5f * std::sin(t * 6.0f);
    s.speed = 8.0f + 4.0f * t;
    s.slip = 2.0f * t;
    s.carCount = 3;
    for (int c = 0; c < s.carCount; ++c) {
      const float angle = t * 3.0f + static_cast<float>(c);
      s.cars[static_cast<std::size_t>(c)] = {
          {20.0f * std::cos(angle), 0.0f, 20.0f * std::sin(angle) + 10.0f * c}, 9.0f};
    }
    const std::uint64_t before = AllocationCounter::count();
    sounds->hear(s);
    feed->onFrame();
    made += AllocationCounter::count() - before;
  }
  EXPECT_EQ(made, 0u);
}

}  // namespace
}  // namespace fb::test
