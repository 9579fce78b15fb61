// What the driving HUD works out before it draws: where the next stop lies from the driver's
// seat, where a point of the ground shows on the minimap as the map turns with the bus, what
// of a road the map's circle keeps, and what each on-screen control says of its keys.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "window/ControlHints.h"
#include "window/MapView.h"
#include "window/NextStopIndicator.h"
#include "window/StopBearing.h"

namespace fb {
namespace {

// Headings as the engine has them: 0 along +z (north), 90 along +x (east).
TEST(StopBearing, TellsHowFarAndWhichWayFromTheBusHeading) {
  struct Case {
    const char* what;
    float heading;
    glm::vec2 target;
    // East and north in metres, the ground's x and z.
    float degrees;
  };
  const Case cases[] = {
      {"ahead of a bus heading north", 0.0f, {0.0f, 50.0f}, 0.0f},
      {"east of a bus heading north: to its right", 0.0f, {50.0f, 0.0f}, 90.0f},
      {"west of a bus heading north: to its left", 0.0f, {-50.0f, 0.0f}, -90.0f},
      {"north of a bus heading east: to its left", 90.0f, {0.0f, 50.0f}, -90.0f},
      {"south of a bus heading north: behind", 0.0f, {0.0f, -50.0f}, 180.0f},
      {"north-east of a bus heading north-east: ahead", 45.0f, {35.355f, 35.355f}, 0.0f},
  };
  for (const Case& c : cases) {
    StopBearing b = StopBearing::of({0.0f, 0.0f}, c.heading, c.target);
    // All the targets lie 50 m off; for the north-east one, 35.355 squared twice is 2500.
    EXPECT_NEAR(b.metres, 50.0f, 0.01f) << c.what;
    EXPECT_NEAR(std::abs(b.degrees), std::abs(c.degrees), 0.05f) << c.what;
    // Straight behind, 180 and -180 are the same bearing, so the sign is checked for the other
    // cases only.
    if (std::abs(c.degrees) < 179.0f) {
      EXPECT_NEAR(b.degrees, c.degrees, 0.05f) << c.what;
    }
  }
  // The offset is 3 east and 4 north, which makes 5 m.
  StopBearing from = StopBearing::of({10.0f, 20.0f}, 0.0f, {13.0f, 24.0f});
  EXPECT_NEAR(from.metres, 5.0f, 1e-4f) << "measured from the bus, not the origin";
  // At zero distance there is no direction to measure, so the bearing is 0 whatever the heading.
  EXPECT_EQ(StopBearing::of({1.0f, 1.0f}, 30.0f, {1.0f, 1.0f}).degrees, 0.0f) << "at the stop";
}

TEST(StopBearing, SaysTheDistanceInMetresThenKilometres) {
  char out[24];
  // Rounded to the nearest metre, not cut: 119.6 reads 120.
  NextStopIndicator::distance(119.6f, out, sizeof out);
  EXPECT_STREQ(out, "120 m");
  NextStopIndicator::distance(0.2f, out, sizeof out);
  EXPECT_STREQ(out, "0 m");
  // 1249 m is 1.249 km, shown with one decimal.
  NextStopIndicator::distance(1249.0f, out, sizeof out);
  EXPECT_STREQ(out, "1.2 km");
}

// A map of radius 100 px showing 100 m round a bus at (10, 20): a metre a pixel.
TEST(MapView, TurnsWithTheBusSoThatItPointsUp) {
  const glm::vec2 centre(500.0f, 300.0f);
  const glm::vec2 bus(10.0f, 20.0f);
  // The last two arguments are the circle's radius in pixels and the metres from the bus to its
  // rim; their ratio is the scale.
  MapView north(bus, 0.0f, centre, 100.0f, 100.0f);
  glm::vec2 east = north.toScreen(bus + glm::vec2(40.0f, 0.0f));
  EXPECT_NEAR(east.x, centre.x + 40.0f, 1e-3f) << "a lane east of a bus heading north is right";
  EXPECT_NEAR(east.y, centre.y, 1e-3f);
  // Screen y grows downward, so a point ahead has a smaller y than the centre.
  glm::vec2 ahead = north.toScreen(bus + glm::vec2(0.0f, 30.0f));
  EXPECT_NEAR(ahead.y, centre.y - 30.0f, 1e-3f) << "ahead is up the screen";
  EXPECT_NEAR(ahead.x, centre.x, 1e-3f);

  // The map turns against the bus: at heading 90 an offset to the east, drawn rightward before,
  // must now point up.
  MapView eastward(bus, 90.0f, centre, 100.0f, 100.0f);
  glm::vec2 nowAhead = eastward.toScreen(bus + glm::vec2(40.0f, 0.0f));
  EXPECT_NEAR(nowAhead.x, centre.x, 1e-3f) << "the bus turned east: east is up";
  EXPECT_NEAR(nowAhead.y, centre.y - 40.0f, 1e-3f);
  glm::vec2 northNow = eastward.toScreen(bus + glm::vec2(0.0f, 40.0f));
  EXPECT_NEAR(northNow.x, centre.x - 40.0f, 1e-3f) << "and north to its left";

  // 100 px over 50 m doubles the scale, so 25 m east lands 50 px from the centre.
  MapView zoomed(bus, 0.0f, centre, 100.0f, 50.0f);
  EXPECT_NEAR(zoomed.toScreen(bus + glm::vec2(25.0f, 0.0f)).x, centre.x + 50.0f, 1e-3f)
      << "50 m to the rim: two pixels a metre";
}

TEST(MapView, KeepsWhatOfARoadLiesInsideTheCircle) {
  // The bus and the centre are both at zero and the scale is 1, so the rim lies 10 from the
  // origin.
  MapView view({0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}, 10.0f, 10.0f);
  // Not const, because clip moves the ends in place: here from 20 out on either side to the rim at
  // 10.
  glm::vec2 a(-20.0f, 0.0f);
  glm::vec2 b(20.0f, 0.0f);
  ASSERT_TRUE(view.clip(a, b)) << "a road through the middle";
  EXPECT_NEAR(a.x, -10.0f, 1e-4f);
  EXPECT_NEAR(b.x, 10.0f, 1e-4f);

  glm::vec2 c(2.0f, 1.0f);
  glm::vec2 d(3.0f, 2.0f);
  ASSERT_TRUE(view.clip(c, d)) << "a road wholly inside stays whole";
  // Compared exactly, since ends already inside must not be recomputed.
  EXPECT_EQ(c, glm::vec2(2.0f, 1.0f));
  EXPECT_EQ(d, glm::vec2(3.0f, 2.0f));

  glm::vec2 e(0.0f, 0.0f);
  glm::vec2 f(0.0f, 30.0f);
  ASSERT_TRUE(view.clip(e, f)) << "from the bus out past the rim";
  // Only the outer end moves, from 30 in to 10; the inner one stays as given.
  EXPECT_EQ(e, glm::vec2(0.0f, 0.0f));
  EXPECT_NEAR(f.y, 10.0f, 1e-4f);

  // At 15 from the middle throughout its length, this line never meets the circle of radius 10.
  glm::vec2 g(-20.0f, 15.0f);
  glm::vec2 h(20.0f, 15.0f);
  EXPECT_FALSE(view.clip(g, h)) << "a road passing by outside";
  // The endless line through these points does cross the circle, at -10 and 10, but the road
  // starts at 12. Clip has to test the crossings against the road's own ends.
  glm::vec2 i(12.0f, 0.0f);
  glm::vec2 j(30.0f, 0.0f);
  EXPECT_FALSE(view.clip(i, j)) << "a road beyond the rim, on the line through the middle";

  // The first road starts about 7.1 from the middle, inside the rim; the second has no x below 11.
  EXPECT_TRUE(view.reaches({-5.0f, 5.0f}, {5.0f, 40.0f}));
  EXPECT_FALSE(view.reaches({11.0f, -50.0f}, {40.0f, 50.0f})) << "a road wholly east of the map";
}

TEST(ControlHints, EachControlSaysItsKeysAndPadButtonsAndFollowsARebinding) {
  KeyBindings keys = KeyBindings::defaults();
  // The same hints object is asked before and after the rebinding, so text kept from an earlier
  // call must not outlive a change of keys.
  ControlHints hints;
  using C = ControlHints::Control;
  // Keys for one action are joined by a slash, and two spaces set off the pad's part.
  EXPECT_EQ(hints.of(C::Door, keys), "E  A");
  EXPECT_EQ(hints.of(C::Accelerate, keys), "Up/W  RT");
  EXPECT_EQ(hints.of(C::Brake, keys), "Down/S  LT");
  EXPECT_EQ(hints.of(C::SteerLeft, keys), "Left/A  LS");
  // The wheel stands for both steering directions, so it lists two sets of keys but names their
  // shared stick once.
  EXPECT_EQ(hints.of(C::Wheel, keys), "Left/A Right/D  LS");
  // Rebinding adds to the default keys and the new one comes after them, hence E/F.
  keys.rebind(WindowAction::Door, SDL_SCANCODE_F);
  keys.rebindPad(WindowAction::Door, SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(hints.of(C::Door, keys), "E/F  A/Y") << "keys added in the settings";
  // An empty list takes away both pad buttons, and the two spaces before them must go as well.
  keys.bindPad(WindowAction::Door, {});
  EXPECT_EQ(hints.of(C::Door, keys), "E/F") << "no pad button, nothing said of one";
}

}  // namespace
}  // namespace fb
