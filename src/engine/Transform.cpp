/*
 * Turns local poses into world poses and back by following the parent links, with nothing cached,
 * so a changed parent shows in the next read. Reads apply scale, then rotation, then translation
 * at each level; the world setters undo the parents' part and store only local values. The free
 * functions build rotations for a game whose forward is +z.
 */
#include "engine/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"

namespace fb {

namespace {
const Transform* parentOf(const Transform& t) {
  GameObject* parent = t.gameObject().parent();
  return parent ? &parent->transform() : nullptr;
}
}  // namespace

glm::mat4 Transform::localToWorld() const {
  // Read right to left: a point is scaled first, then rotated, then moved.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                    glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
  const Transform* parent = parentOf(*this);
  return parent ? parent->localToWorld() * local : local;
}

// Scale, rotate, translate, level by level up the parents: the same as the matrices, without
// building them (physics and traffic read and set poses every step).
glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
  glm::vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
  const Transform* parent = parentOf(*this);
  return parent ? parent->transformPoint(inParent) : inParent;
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
  const Transform* parent = parentOf(*this);
  glm::vec3 inParent = parent ? parent->inverseTransformPoint(world) : world;
  // Undoes transformPoint() in reverse order, after the parents' part is undone, and needs a scale
  // without zero components. For a root at x = 1 with scale 2 and no rotation, world x = 5 gives
  // (5 - 1) / 2 = 2.
  return (glm::inverse(localRotation_) * (inParent - localPosition_)) / localScale_;
}

glm::vec3 Transform::position() const {
  const Transform* parent = parentOf(*this);
  return parent ? parent->transformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
  const Transform* parent = parentOf(*this);
  return parent ? glm::normalize(parent->rotation() * localRotation_) : localRotation_;
}

void Transform::pose(glm::vec3& position, glm::quat& rotation) const {
  constexpr int kDeepest = 32;
  const Transform* chain[kDeepest];
  int depth = 0;
  for (const Transform* t = this; t; t = parentOf(*t)) {
    // The chain array holds 32 levels; a deeper object falls back to the separate recursive reads.
    if (depth == kDeepest) {
      position = this->position();
      rotation = this->rotation();
      return;
    }
    chain[depth++] = t;
  }
  // The point goes up from this object, the rotation comes down from the root: the same order
  // of operations as the separate reads.
  position = localPosition_;
  // Starts at the parent, because localPosition_ is already a point in the parent's space; this
  // object's own rotation and scale do not move it.
  for (int i = 1; i < depth; ++i) {
    const Transform& t = *chain[i];
    position = t.localPosition_ + t.localRotation_ * (t.localScale_ * position);
  }
  rotation = chain[depth - 1]->localRotation_;
  for (int i = depth - 2; i >= 0; --i)
    rotation = glm::normalize(rotation * chain[i]->localRotation_);
}

glm::vec3 Transform::lossyScale() const {
  const Transform* parent = parentOf(*this);
  return parent ? parent->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const glm::vec3& world) {
  const Transform* parent = parentOf(*this);
  localPosition_ = parent ? parent->inverseTransformPoint(world) : world;
}

void Transform::setRotation(const glm::quat& world) {
  const Transform* parent = parentOf(*this);
  // Takes the parent's world rotation off the left: under a parent turned 90 degrees around y, a
  // world yaw of 120 is stored as a local yaw of 30.
  localRotation_ = glm::normalize(parent ? glm::inverse(parent->rotation()) * world : world);
}

void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  setPosition(p);
  setRotation(q);
}

float Transform::yawDegrees() const {
  glm::vec3 f = forward();
  float yaw = glm::degrees(std::atan2(f.x, f.z));
  // atan2 gives -180 to 180, so a forward of -x comes out as -90 and is returned as 270.
  return yaw < 0.0f ? yaw + 360.0f : yaw;
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
  // A forward of almost no length has no direction, and normalizing it would divide by nearly
  // zero; the identity rotation is returned.
  if (glm::length(forward) < 1e-6f) return glm::quat(1, 0, 0, 0);
  glm::vec3 f = glm::normalize(forward);
  // Within about 0.8 degrees of the up axis, or of its opposite, the two vectors no longer fix a
  // roll, so +z serves as up.
  glm::vec3 u = std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f ? glm::vec3(0, 0, 1) : up;
  // glm's quatLookAt looks down -z; the game's forward is +z.
  return glm::normalize(glm::quatLookAtLH(f, u));
}

glm::quat yawRotation(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

}  // namespace fb
