/*
 * Reduces a draw list to the copies that may show and sorts them by distance from the eye. The
 * constructor turns the view-projection matrix into six planes, and `cull` tests a ball round each
 * copy against them and the distance limit. The test errs towards keeping: a ball near a corner of
 * the view can pass while lying outside it.
 */
#include "window/ViewCull.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace fb {

namespace {
// Half the meshes' extents along their own axes: the cube and sphere are 1 across, the capsule
// 1 across and 2 tall.
glm::vec3 halfExtent(MeshKind mesh) {
  return mesh == MeshKind::Capsule ? glm::vec3(0.5f, 1.0f, 0.5f) : glm::vec3(0.5f);
}

// A ball holding the copy whatever way its matrix turns and stretches the mesh.
float radiusOf(MeshKind mesh, const glm::mat4& model) {
  // The columns' lengths are the scales along the mesh's axes: a cube scaled by (2, 2, 1) reaches
  // (1, 1, 0.5), so its radius is 1.5.
  glm::vec3 half = halfExtent(mesh);
  glm::vec3 reach(glm::length(glm::vec3(model[0])) * half.x,
                  glm::length(glm::vec3(model[1])) * half.y,
                  glm::length(glm::vec3(model[2])) * half.z);
  return glm::length(reach);
}

glm::vec3 centreOf(const DrawInstance& copy) {
  return glm::vec3(copy.model[3]);
}
}  // namespace

// The clip volume's planes read off the matrix's rows, each scaled so that it gives distances.
ViewCull::ViewCull(const glm::mat4& viewProjection, const glm::vec3& eye, float farthest)
    : eye_(eye), farthest_(farthest) {
  // glm indexes by column, so transposing makes `rows[i]` a row.
  glm::mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // A point is inside when -w <= x <= w, that is w + x >= 0 and w - x >= 0, and likewise for y
    // and z, so the normals point inwards.
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
  for (glm::vec4& plane : planes_) {
    float length = glm::length(glm::vec3(plane));
    // A plane with no direction stays as it is, since dividing by 0 would spoil it.
    if (length > 0.0f) plane /= length;
  }
}

float ViewCull::fogEnd(float density) {
  // Written as a negation so that NaN counts as no fog too.
  if (!(density > 0.0f)) return std::numeric_limits<float>::infinity();
  // Solves exp(-(density * d)^2) = 1/256 for d: a density of 0.01 gives about 235.
  return std::sqrt(std::log(256.0f)) / density;
}

bool ViewCull::sees(const glm::vec3& centre, float radius) const {
  if (glm::length(centre - eye_) - radius > farthest_) return false;
  return std::all_of(planes_.begin(), planes_.end(), [&](const glm::vec4& plane) {
    // Dropped only when wholly behind a plane: with radius 2, a centre 1.5 behind stays and one
    // 2.5 behind goes.
    return glm::dot(glm::vec3(plane), centre) + plane.w >= -radius;
  });
}

bool ViewCull::sees(MeshKind mesh, const DrawInstance& copy) const {
  return sees(centreOf(copy), radiusOf(mesh, copy.model));
}

void ViewCull::cull(const DrawList& in, DrawList& out) const {
  // `out` must not be the same list as `in`, which this would empty before it is read.
  out.clear();
  out.sky = in.sky;
  out.fogDensity = in.fogDensity;
  auto distance = [this](const DrawInstance& copy) {
    glm::vec3 away = centreOf(copy) - eye_;
    // Squared distances sort the same way and save a root.
    return glm::dot(away, away);
  };
  auto nearer = [&](const DrawInstance& a, const DrawInstance& b) {
    return distance(a) < distance(b);
  };
  auto farther = [&](const DrawInstance& a, const DrawInstance& b) {
    return distance(a) > distance(b);
  };
  for (std::size_t i = 0; i < kMeshKinds; ++i) {
    auto mesh = static_cast<MeshKind>(i);
    auto shows = [&](const DrawInstance& copy) { return sees(mesh, copy); };
    std::copy_if(in.solid[i].begin(), in.solid[i].end(), std::back_inserter(out.solid[i]), shows);
    std::copy_if(in.seeThrough[i].begin(), in.seeThrough[i].end(),
                 std::back_inserter(out.seeThrough[i]), shows);
    std::sort(out.solid[i].begin(), out.solid[i].end(), nearer);
    std::sort(out.seeThrough[i].begin(), out.seeThrough[i].end(), farther);
  }
}

}  // namespace fb
