// What each graphics level costs the renderer: Low draws no shadows, the nearest horizon and the
// world at fewer pixels, each level up a larger shadow map and a farther horizon; the memory
// monitor's levels above High draw as High.

#include "window/RenderQuality.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "window/SunShadow.h"

namespace fb::test {
namespace {

struct Level {
  int level;
  int shadowSize;
  bool scaledDown;
};

TEST(RenderQuality, EachLevelsShadowMapAndDrawDistance) {
  for (Level l : {Level{-1, 0, true}, Level{0, 0, true}, Level{1, 1024, false},
                  Level{2, 2048, false}, Level{5, 2048, false}}) {
    SCOPED_TRACE(l.level);
    RenderQuality q = RenderQuality::forLevel(l.level);
    EXPECT_EQ(q.shadowSize, l.shadowSize);
    EXPECT_EQ(q.renderScale < 1.0f, l.scaledDown) << "only Low draws the world at fewer pixels";
    EXPECT_GE(q.renderScale, 0.5f) << "never so few that the road's markings break up";
    EXPECT_GT(q.drawDistance, 100.0f);
    EXPECT_EQ(q.shadowDistance > 0.0f, l.shadowSize > 0) << "a map covers metres when drawn";
  }
  EXPECT_LT(RenderQuality::forLevel(0).drawDistance, RenderQuality::forLevel(1).drawDistance);
  EXPECT_LT(RenderQuality::forLevel(1).drawDistance, RenderQuality::forLevel(2).drawDistance);
  EXPECT_LT(RenderQuality::forLevel(1).shadowDistance, RenderQuality::forLevel(2).drawDistance);
  EXPECT_GT(RenderQuality::forLevel(0).detail, RenderQuality::forLevel(1).detail)
      << "Low leaves more small parts out";
  EXPECT_GT(RenderQuality::forLevel(1).detail, RenderQuality::forLevel(2).detail);
}

// The map covers what the camera sees of its nearest metres, whichever way it looks, and what
// stands between that and the sun.
TEST(SunShadow, TheFittedMapHoldsTheViewsNearMetresAndTheirCasters) {
  const RenderQuality q = RenderQuality::forLevel(1);
  for (glm::vec3 target : {glm::vec3(0, 1, 20), glm::vec3(20, 1, 0), glm::vec3(-14, -3, -14)}) {
    CameraShot shot{{0.0f, 6.0f, -17.0f}, target, 60.0f};
    const float aspect = 16.0f / 9.0f;
    const glm::mat4 light = SunShadow::fit(shot, aspect, q.shadowDistance, q.shadowSize);
    const glm::mat4 inverse = glm::inverse(shot.projection(aspect) * shot.view());
    const glm::vec3 forward = glm::normalize(shot.target - shot.eye);
    for (float x : {-1.0f, 1.0f}) {
      for (float y : {-1.0f, 1.0f}) {
        glm::vec4 far = inverse * glm::vec4(x, y, 1.0f, 1.0f);
        glm::vec3 ray = glm::normalize(glm::vec3(far) / far.w - shot.eye);
        // The corner of the view `shadowDistance` ahead, and a caster 40 m above it sunwards.
        glm::vec3 corner = shot.eye + ray * (q.shadowDistance / glm::dot(ray, forward));
        for (glm::vec3 p : {corner, corner + SunShadow::toSun() * 40.0f}) {
          glm::vec4 clip = light * glm::vec4(p, 1.0f);
          EXPECT_LE(std::abs(clip.x / clip.w), 1.0f);
          EXPECT_LE(std::abs(clip.y / clip.w), 1.0f);
          EXPECT_LE(std::abs(clip.z / clip.w), 1.0f);
        }
      }
    }
  }
}

}  // namespace
}  // namespace fb::test
