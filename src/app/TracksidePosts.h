#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace fb {

/// The fixed cameras of a trackside view: posts beside the level's path, the nearest ahead of the
/// bus watching it until the bus has passed it. Where the path has none ahead (a level without
/// a path, or the bus off it), a post is put up beside the way the bus is heading.
class TracksidePosts {
 public:
  /// Posts every `kSpacing` metres along `path` (y ignored), `kSide` metres to its left: across
  /// the road from the stops' shelters, which stand on its right.
  void alongPath(const std::vector<glm::vec3>& path);
  /// Where the bus at `at`, heading `forward`, is watched from.
  glm::vec3 watching(const glm::vec3& at, const glm::vec3& forward);
  std::size_t count() const { return posts_.size(); }

  static constexpr float kSpacing = 45.0f;
  static constexpr float kSide = 10.0f;
  static constexpr float kHeight = 6.0f;
  /// A post farther than this is out of sight of the bus.
  static constexpr float kReach = 60.0f;

 private:
  bool ahead(std::size_t post, const glm::vec3& at, const glm::vec3& forward) const;
  std::optional<std::size_t> nearestAhead(const glm::vec3& at, const glm::vec3& forward) const;

  /// Each post's place on the ground's plane (x, z), and its height once it is in use.
  std::vector<glm::vec2> posts_;
  std::optional<std::size_t> current_;
  float height_ = 0.0f;
};

}  // namespace fb
