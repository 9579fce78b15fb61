#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace fb {

/// A number from a place on the ground and a seed, the same on every run and machine: what
/// picks a building's model or scatters the decor, so a world looks the same each time it loads.
class PlaceHash {
 public:
  static std::uint32_t of(glm::vec2 at, std::uint32_t seed);
  /// The same, as a share from 0 up to (not including) 1.
  static float unit(glm::vec2 at, std::uint32_t seed);
};

}  // namespace fb
