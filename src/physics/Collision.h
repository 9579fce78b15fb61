#pragma once

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <initializer_list>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace fb {

/// Where two objects touch. A contact between two shapes has at most four points, so they are
/// kept in place: raising and delivering a crash never goes to the heap. Points past the fourth
/// are dropped.
class ContactPoints {
 public:
  static constexpr std::size_t kCapacity = 4;

  ContactPoints() = default;
  ContactPoints(std::initializer_list<glm::vec3> points) {
    for (const glm::vec3& p : points) push_back(p);
  }

  void push_back(const glm::vec3& p) {
    if (count_ < kCapacity) points_[count_++] = p;
  }
  void clear() { count_ = 0; }
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  const glm::vec3& front() const { return points_[0]; }
  const glm::vec3& operator[](std::size_t i) const { return points_[i]; }
  const glm::vec3* begin() const { return points_.data(); }
  const glm::vec3* end() const { return points_.data() + count_; }

 private:
  std::array<glm::vec3, kCapacity> points_{};
  std::size_t count_ = 0;
};

/// What a collision start carries, captured when it was raised.
struct Collision {
  Ref<GameObject> other;
  ContactPoints contacts;
};

}  // namespace fb
