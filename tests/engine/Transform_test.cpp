// World values through parents, re-parenting that keeps an object where it is, and headings.

#include "engine/Transform.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>

#include "engine/EngineFixture.h"

namespace fb::test {
namespace {

// One number serves three measures: a distance in near, a quaternion dot product in sameRotation
// and degrees in the heading checks.
constexpr float kTolerance = 1e-4f;

// Angles are given in degrees, about x, y and z in that order; glm's constructor wants radians.
glm::quat euler(float pitch, float yaw, float roll) {
  return glm::quat(glm::radians(glm::vec3(pitch, yaw, roll)));
}

::testing::AssertionResult near(const glm::vec3& actual, const glm::vec3& expected) {
  // Compares the distance between the points, not each component. A NaN makes the comparison
  // false, so it fails the check.
  if (glm::length(actual - expected) <= kTolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}

// q and -q are the same rotation.
::testing::AssertionResult sameRotation(const glm::quat& actual, const glm::quat& expected) {
  // For unit quaternions the dot product is the cosine of half the angle between them, so a
  // tolerance of 1e-4 lets through about 1.6 degrees.
  if (std::abs(glm::dot(actual, expected)) >= 1.0f - kTolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "rotations differ, dot " << glm::dot(actual, expected);
}

// The remainder is taken to the nearest multiple of 360, so the gap is at most 180: headings 359
// and 1 are 2 apart, not 358.
float headingGap(float a, float b) {
  return std::abs(std::remainder(a - b, 360.0f));
}

// Where a test parent is put: makeParent sets position and rotation as world values but scale as a
// local one.
struct Place {
  glm::vec3 position;
  glm::quat rotation;
  glm::vec3 scale;
};

using TransformTest = EngineTest;

// Moves a bus between parents twice for each case: first keeping its world values, then keeping
// its local ones. Roots are covered in both directions.
TEST_F(TransformTest, ReparentingKeepsTheWorldPlace) {
  struct Case {
    const char* name;
    std::optional<Place> from;  // none: a root
    std::optional<Place> to;
  };
  const Place turnedAndScaled{{10, 0, -4}, euler(0, 90, 0), glm::vec3(2.0f)};
  const Place tilted{{-3, 2, 7}, euler(20, -120, 5), glm::vec3(0.5f)};
  const Place stretched{{1, 1, 1}, euler(0, 0, 0), {2, 1, 4}};
  const Case cases[] = {
      {"root to a turned, scaled parent", std::nullopt, turnedAndScaled},
      {"one parent to another", turnedAndScaled, tilted},
      {"a parent to the root", tilted, std::nullopt},
      {"root to a stretched parent", std::nullopt, stretched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No place gives a null parent, which both create and setParent take as the root.
    auto makeParent = [this](const std::optional<Place>& place) -> GameObject* {
      if (!place) return nullptr;
      // An extra level above, so that world values come through a chain.
      GameObject& top = world().create("top");
      top.transform().setLocalPosition({0, 5, 0});
      top.transform().setLocalRotation(euler(0, 15, 0));
      GameObject& parent = world().create("parent", &top);
      // Set after the parent hangs under top, so these world values have to be converted through
      // top's offset and turn.
      parent.transform().setPosition(place->position);
      parent.transform().setRotation(place->rotation);
      parent.transform().setLocalScale(place->scale);
      return &parent;
    };
    GameObject* from = makeParent(c.from);
    GameObject* to = makeParent(c.to);
    GameObject& bus = world().create("bus", from);
    bus.transform().setLocalPosition({3, 1, -2});
    bus.transform().setLocalRotation(euler(10, 45, 0));
    bus.transform().setLocalScale({1, 2, 1});
    // Copies taken before the move; they are what the world values are compared with afterwards.
    const glm::vec3 position = bus.transform().position();
    const glm::quat rotation = bus.transform().rotation();
    const glm::vec3 scale = bus.transform().lossyScale();

    // With the second argument left out, the local values are recomputed so that the world ones
    // stay.
    bus.setParent(to);
    EXPECT_EQ(bus.parent(), to);
    EXPECT_TRUE(near(bus.transform().position(), position));
    EXPECT_TRUE(sameRotation(bus.transform().rotation(), rotation));
    EXPECT_TRUE(near(bus.transform().lossyScale(), scale));
    EXPECT_TRUE(near(bus.transform().forward(), rotation * glm::vec3(0, 0, 1)));

    // Without keepWorld the local values stay and the world ones follow the new parent.
    const glm::vec3 local = bus.transform().localPosition();
    // The local position read under the new parent is carried back unchanged, so the bus generally
    // ends up somewhere other than where it began.
    bus.setParent(from, false);
    EXPECT_TRUE(near(bus.transform().localPosition(), local));
    if (from) {
      const glm::vec4 expected = from->transform().localToWorld() * glm::vec4(local, 1.0f);
      EXPECT_TRUE(near(bus.transform().position(), glm::vec3(expected)));
    }

    while (!world().roots().empty()) world().destroyNow(*world().roots().back());
  }
}

// The parent is changed after the child was placed, and again between reads, so a world value kept
// from an earlier read would show.
TEST_F(TransformTest, WorldValuesFollowTheParentOnEveryRead) {
  GameObject& depot = world().create("depot");
  GameObject& bus = world().create("bus", &depot);
  bus.transform().setLocalPosition({0, 0, 2});
  depot.transform().setLocalPosition({5, 0, 0});
  depot.transform().setLocalRotation(yawRotation(90));
  // A yaw of 90 turns the local (0, 0, 2) into (2, 0, 0), and the depot's 5 makes 7. With the
  // depot scaled by 3 below, the offset grows to 6 and the sum to 11.
  EXPECT_TRUE(near(bus.transform().position(), {7, 0, 0}));
  EXPECT_NEAR(bus.transform().yawDegrees(), 90.0f, kTolerance);
  depot.transform().setLocalScale(glm::vec3(3.0f));
  EXPECT_TRUE(near(bus.transform().position(), {11, 0, 0}));

  // Would make a cycle: a broken contract, refused, nothing moves.
  bus.setParent(nullptr);
  GameObject& seat = world().create("seat", &bus);
  BrokenContracts broken;
  bus.setParent(&seat);
  EXPECT_EQ(broken.take().size(), 1u);
  // The bus was made a root just before, keeping its world place, so a refused call leaves it
  // without a parent and still at 11.
  EXPECT_EQ(bus.parent(), nullptr);
  EXPECT_EQ(seat.parent(), &bus);
  EXPECT_TRUE(near(bus.transform().position(), {11, 0, 0}));
}

// Physics reads both in one walk; it must see exactly what game code reads, however deep.
TEST_F(TransformTest, OneWalkPoseIsTheSeparateReadsBitForBit) {
  // Depth counts the root: at 1 the loop below adds nothing and the root itself is read.
  for (int depth : {1, 2, 7, 32, 33, 40}) {
    SCOPED_TRACE(depth);
    GameObject* at = &world().create("root");
    for (int i = 1; i < depth; ++i) {
      GameObject& child = world().create("level", at);
      child.transform().setLocalPosition({0.3f * static_cast<float>(i), 1.0f, -2.0f});
      child.transform().setLocalRotation(euler(3.0f * static_cast<float>(i), 17.0f, -5.0f));
      child.transform().setLocalScale({1.0f, 1.01f, 0.99f});
      at = &child;
    }
    // Replaces the position of the deepest object, which at depth 1 is the root.
    at->transform().setLocalPosition({4.0f, -1.0f, 2.5f});
    glm::vec3 position;
    glm::quat rotation;
    at->transform().pose(position, rotation);
    // Compared with plain equality, not near: pose has to give the same floats as the separate
    // reads, so even a different order of operations in one of them could fail here.
    EXPECT_EQ(position, at->transform().position());
    EXPECT_EQ(rotation, at->transform().rotation());
  }
}

TEST_F(TransformTest, LookRotationLooksAlongForwardWithTheRightHeading) {
  struct Case {
    glm::vec3 forward;
    float yaw;
  };
  // The yaw is the angle of (x, z) from +z towards +x, whatever the length or height: (1, 0.5, 1)
  // and (3, 0, 3) both give 45. For (0.2, -2, -1) it is 180 less the 11.31 degrees whose tangent
  // is 0.2.
  const Case cases[] = {
      {{0, 0, 1}, 0},     {{1, 0, 0}, 90},    {{0, 0, -1}, 180},
      {{-1, 0, 0}, 270},  {{1, 0, 1}, 45},    {{3, 0, 3}, 45},
      {{-1, 0, -1}, 225}, {{1, 0.5f, 1}, 45}, {{0.2f, -2, -1}, 168.690068f},
  };
  GameObject& bus = world().create("bus");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.forward.x) + ", " + std::to_string(c.forward.y) + ", " +
                 std::to_string(c.forward.z));
    const glm::quat q = lookRotation(c.forward);
    EXPECT_NEAR(glm::length(q), 1.0f, kTolerance);
    EXPECT_TRUE(near(q * glm::vec3(0, 0, 1), glm::normalize(c.forward)));
    // The rotated x axis staying level rules out roll; the next check rules out the upside-down
    // answer, which is level too.
    EXPECT_NEAR((q * glm::vec3(1, 0, 0)).y, 0.0f, kTolerance) << "no roll";
    EXPECT_GT((q * glm::vec3(0, 1, 0)).y, 0.0f) << "up stays up";
    bus.transform().setRotation(q);
    EXPECT_LT(headingGap(bus.transform().yawDegrees(), c.yaw), kTolerance);
    // headingGap takes 360 and 0 as equal, so the range from 0 up to but not including 360 needs
    // its own checks.
    EXPECT_GE(bus.transform().yawDegrees(), 0.0f);
    EXPECT_LT(bus.transform().yawDegrees(), 360.0f);
  }

  // Straight up or down there is no heading to keep; it must still look that way.
  for (const glm::vec3 vertical : {glm::vec3(0, 1, 0), glm::vec3(0, -3, 0)}) {
    // Only the direction is checked, since any turn about the vertical would satisfy it.
    const glm::quat q = lookRotation(vertical);
    EXPECT_TRUE(near(q * glm::vec3(0, 0, 1), glm::normalize(vertical)));
  }
  // A zero vector has no direction and gives the identity; glm's constructor takes w first.
  EXPECT_TRUE(sameRotation(lookRotation(glm::vec3(0.0f)), glm::quat(1, 0, 0, 0)));
}

// Includes angles outside 0 to 360, which must wrap: -90 reads back as 270 and 450 as 90.
TEST_F(TransformTest, YawRotationTurnsAboutTheVertical) {
  struct Case {
    float degrees;
    float heading;
    glm::vec3 forward;
  };
  const Case cases[] = {
      {0, 0, {0, 0, 1}},      {90, 90, {1, 0, 0}},    {180, 180, {0, 0, -1}},
      {270, 270, {-1, 0, 0}}, {-90, 270, {-1, 0, 0}}, {450, 90, {1, 0, 0}},
  };
  GameObject& bus = world().create("bus");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    bus.transform().setRotation(yawRotation(c.degrees));
    EXPECT_TRUE(near(bus.transform().forward(), c.forward));
    EXPECT_LT(headingGap(bus.transform().yawDegrees(), c.heading), kTolerance);
    // The signs may differ: half of 450 is 225, with a negative cosine, while half of 90 is 45,
    // with a positive one. sameRotation accepts both.
    EXPECT_TRUE(sameRotation(yawRotation(c.degrees), lookRotation(c.forward)));
  }
}

}  // namespace
}  // namespace fb::test
