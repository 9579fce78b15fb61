// A scene's ground mesh cut into tiles for the window to cull: every triangle lands whole in the
// tile its centre is in, once, each tile keeping only the corners it uses, in the same order on
// every build.

#include "look/MeshTiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fb::test {
namespace {

// A triangle round (x, z), a metre across, with its corners' colours marking it.
void triangle(LookMesh& mesh, float x, float z, float mark) {
  auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (glm::vec2 d : {glm::vec2(-0.5f, -0.3f), glm::vec2(0.0f, 0.6f), glm::vec2(0.5f, -0.3f)}) {
    mesh.vertices.push_back({{x + d.x, 0.0f, z + d.y}, {0, 1, 0}, glm::vec4(mark)});
  }
  mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
}

TEST(MeshTiles, EachTriangleGoesWholeToTheTileOfItsCentre) {
  LookMesh ground;
  ground.blend = true;
  triangle(ground, 5.0f, 5.0f, 0.1f);     // tile (0, 0)
  triangle(ground, 15.0f, 5.0f, 0.2f);    // tile (x 1, z 0)
  triangle(ground, 5.0f, 9.9f, 0.3f);     // tile (0, 0): a corner reaches past 10, the centre not
  triangle(ground, -5.0f, -25.0f, 0.4f);  // tile (x -1, z -3)
  std::vector<std::shared_ptr<const LookMesh>> tiles = MeshTiles::split(ground, 10.0f);
  ASSERT_EQ(tiles.size(), 3u);
  std::vector<std::vector<float>> marks;
  for (const auto& tile : tiles) {
    EXPECT_TRUE(tile->blend) << "a tile is drawn as the whole was";
    EXPECT_EQ(tile->vertices.size(), tile->indices.size()) << "only the corners it uses";
    std::vector<float> in;
    for (std::size_t i = 0; i < tile->indices.size(); i += 3) {
      in.push_back(tile->vertices[tile->indices[i]].color.r);
    }
    marks.push_back(in);
  }
  // From the lowest z, then the lowest x: (-1, -3), (0, 0) with its two, (1, 0).
  EXPECT_EQ(marks, (std::vector<std::vector<float>>{{0.4f}, {0.1f, 0.3f}, {0.2f}}));
}

TEST(MeshTiles, SharedCornersAreCopiedIntoEachTileThatUsesThem) {
  LookMesh strip;
  for (float x : {0.0f, 1.0f, 2.0f, 3.0f}) {
    strip.vertices.push_back({{x * 10.0f, 0.0f, 0.0f}, {0, 1, 0}, glm::vec4(1.0f)});
    strip.vertices.push_back({{x * 10.0f, 0.0f, 10.0f}, {0, 1, 0}, glm::vec4(1.0f)});
  }
  for (std::uint32_t q = 0; q < 3; ++q) {
    strip.indices.insert(strip.indices.end(), {2 * q, 2 * q + 1, 2 * q + 2});
    strip.indices.insert(strip.indices.end(), {2 * q + 1, 2 * q + 3, 2 * q + 2});
  }
  std::vector<std::shared_ptr<const LookMesh>> tiles = MeshTiles::split(strip, 10.0f);
  ASSERT_EQ(tiles.size(), 3u) << "a tile a quad";
  for (const auto& tile : tiles) {
    EXPECT_EQ(tile->indices.size(), 6u);
    EXPECT_EQ(tile->vertices.size(), 4u) << "its quad's corners, shared by its two triangles";
  }
}

TEST(MeshTiles, NothingToCutGivesNoTilesAndBadIndicesAreLeftOut) {
  EXPECT_TRUE(MeshTiles::split(LookMesh{}, 10.0f).empty());
  LookMesh broken;
  triangle(broken, 1.0f, 1.0f, 0.5f);
  broken.indices.insert(broken.indices.end(), {0, 1, 99});
  std::vector<std::shared_ptr<const LookMesh>> tiles = MeshTiles::split(broken, 0.0f);
  ASSERT_EQ(tiles.size(), 1u) << "a tile of no size is taken as a metre";
  EXPECT_EQ(tiles[0]->indices.size(), 3u) << "the triangle pointing past the corners is dropped";
}

}  // namespace
}  // namespace fb::test
