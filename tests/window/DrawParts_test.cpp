// The renderer's table of parts: a mesh a scene built goes up once however many objects show it,
// and is dropped (its GPU copy freed) once no object holds it, as when a scene is left.

#include "window/DrawParts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "look/MeshLook.h"

namespace fb::test {
namespace {

std::shared_ptr<const LookMesh> road(bool blend = false) {
  auto mesh = std::make_shared<LookMesh>();
  mesh->vertices = {{{0, 0, 0}}, {{4, 0, 0}}, {{0, 0, 10}}};
  mesh->indices = {0, 1, 2};
  mesh->blend = blend;
  return mesh;
}

bool has(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(DrawParts, ABuiltMeshIsOnePartWhileHeldAndDroppedOnceNobodyHoldsIt) {
  DrawParts parts;
  parts.taken();
  std::shared_ptr<const LookMesh> asphalt = road();
  std::shared_ptr<const LookMesh> paint = road(true);
  std::shared_ptr<const LookMesh> sameAsphalt = asphalt;  // a second object shows it
  const int a = parts.built(asphalt);
  EXPECT_EQ(parts.built(sameAsphalt), a);
  const int p = parts.built(paint);
  EXPECT_NE(a, p);
  EXPECT_TRUE(parts[p].blend);
  EXPECT_EQ(parts.made(), (std::vector<int>{a, p})) << "each goes up once";
  EXPECT_NEAR(parts[a].radius, 0.5f * std::sqrt(16.0f + 100.0f), 1e-4f);
  parts.taken();

  parts.sweep();
  EXPECT_TRUE(parts.dropped().empty()) << "both still shown";
  asphalt.reset();
  parts.sweep();
  EXPECT_TRUE(parts.dropped().empty()) << "one object still shows the asphalt";
  sameAsphalt.reset();
  paint.reset();
  parts.sweep();
  EXPECT_TRUE(has(parts.dropped(), a) && has(parts.dropped(), p)) << "the scene was left";
  EXPECT_FALSE(parts[a].live);
  EXPECT_EQ(parts[a].built, nullptr) << "the table let go of the mesh";
  parts.taken();

  std::shared_ptr<const LookMesh> next = road();
  const int n = parts.built(next);
  EXPECT_TRUE(n == a || n == p) << "a dropped part's number is given to the next";
  EXPECT_TRUE(parts[n].live);
  EXPECT_EQ(parts.made(), std::vector<int>{n});
}

TEST(DrawParts, TheShapesComeFirstSolidThenSeeThrough) {
  DrawParts parts;
  EXPECT_EQ(parts.size(), 6u);
  for (MeshKind mesh : {MeshKind::Cube, MeshKind::Sphere, MeshKind::Capsule}) {
    EXPECT_FALSE(parts[DrawParts::shape(mesh, false)].blend);
    EXPECT_TRUE(parts[DrawParts::shape(mesh, true)].blend);
    EXPECT_EQ(parts[DrawParts::shape(mesh, true)].shape, mesh);
  }
}

}  // namespace
}  // namespace fb::test
