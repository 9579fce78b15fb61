// The trackside cameras: a bus driven along a path is watched from the nearest post ahead of it,
// across the road from the stops (to the path's left), until it has passed that post; off any
// path a post is put up ahead of it beside its way.

#include "app/TracksidePosts.h"

#include <gtest/gtest.h>

#include <set>

namespace fb {
namespace {

TEST(TracksidePosts, TheNearestPostAheadWatchesUntilTheBusHasPassedIt) {
  TracksidePosts posts;
  // North 200 m, then a corner east: the posts follow the road round it.
  posts.alongPath({{0, 0, 0}, {0, 0, 200}, {100, 0, 200}});
  EXPECT_EQ(posts.count(), 7u);
  const glm::vec3 north(0, 0, 1);
  std::set<float> watchedFrom;
  for (float z = 0.0f; z < 170.0f; z += 1.0f) {
    const glm::vec3 bus(0, 1, z);
    const glm::vec3 eye = posts.watching(bus, north);
    EXPECT_FLOAT_EQ(eye.x, -TracksidePosts::kSide) << "left of the way north, at z " << z;
    EXPECT_GT(eye.z, z) << "ahead of the bus";
    EXPECT_LT(eye.z - z, TracksidePosts::kSpacing + 5.0f) << "the nearest post ahead";
    EXPECT_FLOAT_EQ(eye.y, 1.0f + TracksidePosts::kHeight);
    watchedFrom.insert(eye.z);
  }
  EXPECT_EQ(watchedFrom.size(), 4u) << "each post on the way north in turn";
  // Past the last post north, the first round the corner.
  const glm::vec3 corner = posts.watching({0, 1, 180}, north);
  EXPECT_FLOAT_EQ(corner.x, 25.0f);
  EXPECT_FLOAT_EQ(corner.z, 200.0f + TracksidePosts::kSide) << "left of the way east";
}

TEST(TracksidePosts, OffThePathAPostIsPutUpAhead) {
  TracksidePosts posts;
  posts.alongPath({});
  const glm::vec3 first = posts.watching({0, 0, 0}, {0, 0, 1});
  EXPECT_EQ(posts.count(), 1u);
  EXPECT_GT(first.z, 30.0f);
  EXPECT_EQ(posts.watching({0, 0, 10}, {0, 0, 1}), first) << "kept while still ahead";
  // Passed and then out of reach: another is put up ahead.
  const glm::vec3 later = posts.watching({0, 0, 150}, {0, 0, 1});
  EXPECT_EQ(posts.count(), 2u);
  EXPECT_GT(later.z, 150.0f);
}

}  // namespace
}  // namespace fb
