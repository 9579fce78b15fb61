#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fb {

class GameObject;

/// Position, rotation and scale of an object, local to its parent; the world values are derived
/// through the parent chain on every read.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalPosition(const glm::vec3& p) { localPosition_ = p; }
  void setLocalRotation(const glm::quat& q) { localRotation_ = glm::normalize(q); }
  void setLocalScale(const glm::vec3& s) { localScale_ = s; }

  glm::vec3 position() const;
  glm::quat rotation() const;
  /// `position()` and `rotation()` from one walk up the parents, bit for bit the same.
  void pose(glm::vec3& position, glm::quat& rotation) const;
  /// The world scale, ignoring any skew that rotated parents would bring.
  glm::vec3 lossyScale() const;
  void setPosition(const glm::vec3& world);
  void setRotation(const glm::quat& world);
  void setPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

  glm::mat4 localToWorld() const;
  /// A point of this object's space in world space, and back.
  glm::vec3 transformPoint(const glm::vec3& local) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  /// Heading around the vertical axis in degrees (0 faces +z, 90 faces +x).
  float yawDegrees() const;

  GameObject& gameObject() const { return *owner_; }

 private:
  friend class GameObject;
  GameObject* owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

/// The rotation that looks along `forward` with `up` as near to up as it can be.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
/// A rotation of `degrees` around the vertical axis.
glm::quat yawRotation(float degrees);

}  // namespace fb
