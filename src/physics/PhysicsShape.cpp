/*
 * Turns a collider's fields into a Bullet shape at one world scale. Sizes take the scale's
 * absolute value while the centre keeps its sign, so a mirrored object moves its shape across
 * without giving it a negative size. A mesh or grid that fails its check leaves the switch and
 * ends as the small box at the bottom.
 */
#include "physics/PhysicsShape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <string>

#include "physics/Collider.h"

namespace fb {

namespace {
btVector3 bt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}

float largest(const glm::vec3& v) {
  return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// Bullet follows the indices through raw pointers, so one past the vertices would read outside the
// array.
bool meshIsWhole(const TriangleMesh& mesh) {
  if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) return false;
  return std::all_of(mesh.indices.begin(), mesh.indices.end(),
                     [&mesh](std::uint32_t i) { return i < mesh.vertices.size(); });
}

bool gridIsWhole(const HeightGrid& grid) {
  return grid.columns >= 2 && grid.rows >= 2 && grid.spacing > 0.0f &&
         grid.heights.size() ==
             static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows);
}
}  // namespace

// Defined here, where the Bullet types are complete: the header only declares them, and a
// unique_ptr needs the whole type to delete it.
PhysicsShape::PhysicsShape(PhysicsShape&&) noexcept = default;
PhysicsShape& PhysicsShape::operator=(PhysicsShape&&) noexcept = default;
PhysicsShape::~PhysicsShape() = default;

PhysicsShape PhysicsShape::make(const Collider& c, const glm::vec3& scale, std::string* problem) {
  PhysicsShape made;
  made.offset_ = c.center * scale;
  glm::vec3 s = glm::abs(scale);
  switch (c.shape) {
    case ShapeKind::Box:
      // Bullet takes half extents: a width of 2 at scale 1.5 gives 1.5. The floor applies to the
      // full size, before halving.
      made.shape_ = std::make_unique<btBoxShape>(bt(glm::max(c.size * s, glm::vec3(0.01f)) * 0.5f));
      return made;
    case ShapeKind::Sphere:
      // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 1) gives
      // 1.
      made.shape_ = std::make_unique<btSphereShape>(std::max(0.01f, c.radius * largest(s)));
      return made;
    case ShapeKind::Capsule: {
      float radius = std::max(0.01f, c.radius * std::max(s.x, s.z));
      // Bullet's height leaves out the caps: height 2 with radius 0.5 gives 1. A capsule shorter
      // than its caps gets 0 and is a sphere.
      float cylinder = std::max(0.0f, c.height * s.y - 2.0f * radius);
      made.shape_ = std::make_unique<btCapsuleShape>(radius, cylinder);
      return made;
    }
    case ShapeKind::Mesh:
      if (c.mesh && meshIsWhole(*c.mesh)) {
        const TriangleMesh& mesh = *c.mesh;
        // Bullet reads the arrays in place: they live as long as the shape.
        auto data = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh.indices.size() / 3),
            const_cast<int*>(reinterpret_cast<const int*>(mesh.indices.data())),
            static_cast<int>(3 * sizeof(std::uint32_t)), static_cast<int>(mesh.vertices.size()),
            const_cast<btScalar*>(&mesh.vertices[0].x), static_cast<int>(sizeof(glm::vec3)));
        auto shape = std::make_unique<btBvhTriangleMeshShape>(data.get(), true);
        shape->setLocalScaling(bt(s));
        made.meshData_ = std::move(data);
        made.shape_ = std::move(shape);
        made.keepAlive_ = c.mesh;
        return made;
      }
      if (problem) *problem = "a mesh collider without whole triangles";
      break;
    case ShapeKind::HeightField:
      if (c.heightGrid && gridIsWhole(*c.heightGrid)) {
        const HeightGrid& grid = *c.heightGrid;
        auto [low, high] = std::minmax_element(grid.heights.begin(), grid.heights.end());
        auto shape = std::make_unique<btHeightfieldTerrainShape>(
            grid.columns, grid.rows, grid.heights.data(), *low, *high, 1, false);
        // Bullet's grid points lie one unit apart, so the spacing goes into the scaling: 2 m at x
        // scale 1.5 gives 3 m.
        shape->setLocalScaling(btVector3(grid.spacing * s.x, s.y, grid.spacing * s.z));
        // Bullet centres a height field between its lowest and highest point.
        made.offset_.y += 0.5f * (*low + *high) * s.y;
        made.shape_ = std::move(shape);
        made.keepAlive_ = c.heightGrid;
        return made;
      }
      if (problem) *problem = "a height field whose heights do not fill its columns and rows";
      break;
  }
  made.shape_ = std::make_unique<btBoxShape>(btVector3(0.05f, 0.05f, 0.05f));
  return made;
}

}  // namespace fb
