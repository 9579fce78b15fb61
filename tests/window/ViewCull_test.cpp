/*
 * Checks which copies of a mesh are kept for drawing from a given camera, and in what order. The
 * fixture sets up one camera shot, and cull() turns it into a ViewCull from the view projection,
 * the eye and the distance at which fog hides things. The tests then ask it about single copies
 * with sees(), or pass a whole DrawList through it into another.
 */
#include "window/ViewCull.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "window/CameraRig.h"

namespace fb {
namespace {

// A camera 2 m up looking down +z over a 16:9 screen, in air whose fog ends at `fogEnd(0.01)`.
class ViewCullTest : public ::testing::Test {
 protected:
  // At this density the fog ends about 235 m away, since sqrt(ln 256) / 0.01 is roughly 235.5.
  static constexpr float kDensity = 0.01f;

  ViewCullTest() {
    shot.eye = {0, 2, 0};
    shot.target = {0, 2, 10};
  }
  ViewCull cull() const {
    return ViewCull(shot.projection(16.0f / 9.0f) * shot.view(), shot.eye,
                    ViewCull::fogEnd(kDensity));
  }
  static DrawInstance copy(glm::vec3 at, glm::vec3 scale, float alpha = 1.0f) {
    DrawInstance c;
    // The scale is applied before the translation, so `at` stays the copy's centre whatever its
    // size.
    c.model = glm::scale(glm::translate(glm::mat4(1.0f), at), scale);
    c.color = {1, 1, 1, alpha};
    return c;
  }

  CameraShot shot;
};

TEST_F(ViewCullTest, CopiesOutOfTheViewOrLostInTheFogAreDroppedAndWhatReachesInIsKept) {
  struct Case {
    const char* what;
    MeshKind mesh;
    glm::vec3 at;
    glm::vec3 scale;
    bool shows;
  };
  // The large ones have their centre outside what is visible and must be judged by their extent.
  // The wide block reaches from x 110 back to x 10, and the tower's near side is at 400 - 200 =
  // 200 m, short of the fog's end. The capsule's top is at -11.8 + 3 = -8.8, the cube's at -11.8 +
  // 1.5 = -10.3.
  const Case cases[] = {
      {"straight ahead", MeshKind::Cube, {0, 2, 20}, {1, 1, 1}, true},
      {"behind the camera", MeshKind::Cube, {0, 2, -20}, {1, 1, 1}, false},
      {"far off to the side", MeshKind::Sphere, {60, 2, 20}, {1, 1, 1}, false},
      {"a wide block reaching into view", MeshKind::Cube, {60, 2, 20}, {100, 1, 1}, true},
      {"the ground round and under the camera",
       MeshKind::Cube,
       {0, -1, 500},
       {2000, 0.1f, 2000},
       true},
      {"beyond the fog's end", MeshKind::Cube, {0, 2, 400}, {1, 1, 1}, false},
      {"a tower beyond it whose near side is not",
       MeshKind::Cube,
       {0, 2, 400},
       {400, 1, 400},
       true},
      // Under the bottom of the view a cube 3 tall falls short of it; a capsule as tall as two.
      {"a cube below the view", MeshKind::Cube, {0, -11.8f, 20}, {1, 3, 1}, false},
      {"a capsule of that scale reaching up into it",
       MeshKind::Capsule,
       {0, -11.8f, 20},
       {1, 3, 1},
       true},
  };
  ViewCull view = cull();
  for (const Case& c : cases) {
    EXPECT_EQ(view.sees(c.mesh, copy(c.at, c.scale)), c.shows) << c.what;
  }
}

TEST_F(ViewCullTest, SolidsComeNearestFirstSeeThroughOnesFarthestFirstAndTheAirIsCopied) {
  DrawList in;
  in.sky = {0.1f, 0.2f, 0.3f};
  in.fogDensity = kDensity;
  // Given out of order, so that a list merely copied through would fail. The copies at -10 are
  // behind the camera, which leaves three of each mesh.
  for (float z : {30.0f, 10.0f, -10.0f, 20.0f}) {
    in.add(MeshKind::Cube, copy({0, 2, z}, glm::vec3(1)).model, glm::vec4(1));
    in.add(MeshKind::Sphere, copy({0, 2, z}, glm::vec3(1)).model, glm::vec4(1, 1, 1, 0.3f));
  }
  DrawList out;
  out.add(MeshKind::Capsule, glm::mat4(1.0f), glm::vec4(1));  // last frame's, to be cleared
  cull().cull(in, out);

  auto depths = [](const std::vector<DrawInstance>& list) {
    std::vector<float> z;
    // Column 3 of the matrix is the translation; with the eye at z 0 looking down +z, its z is the
    // distance ahead.
    for (const DrawInstance& c : list) z.push_back(c.model[3][2]);
    return z;
  };
  using Z = std::vector<float>;
  EXPECT_EQ(depths(out.solid[static_cast<std::size_t>(MeshKind::Cube)]), (Z{10, 20, 30}));
  // See-through copies are blended over what is already drawn, so the far ones have to come first.
  EXPECT_EQ(depths(out.seeThrough[static_cast<std::size_t>(MeshKind::Sphere)]), (Z{30, 20, 10}));
  EXPECT_EQ(out.size(), 6u) << "the ones behind and last frame's are gone";
  EXPECT_EQ(out.sky, in.sky);
  EXPECT_FLOAT_EQ(out.fogDensity, kDensity);
}

TEST(ViewCull, TheFogEndsWhereLessThanA256thOfTheColourIsLeftAndNoFogNever) {
  float end = ViewCull::fogEnd(0.004f);
  // The fog leaves exp(-(density * distance)^2) of a colour, so the end is where that falls to
  // 1/256, one step of an 8 bit channel.
  float d = 0.004f * end;
  EXPECT_NEAR(std::exp(-d * d), 1.0f / 256.0f, 1e-5f);
  EXPECT_TRUE(std::isinf(ViewCull::fogEnd(0.0f)));
  EXPECT_TRUE(std::isinf(ViewCull::fogEnd(-1.0f))) << "a broken density fogs nothing";
}

}  // namespace
}  // namespace fb
