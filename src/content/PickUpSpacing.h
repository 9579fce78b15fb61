#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace fb {

class ContentReader;

/// Keeps a level's pick-ups (coins and diamonds) apart: of two whose volumes could touch, the
/// later one is dropped. A pile of pick-ups on one spot would otherwise cost the physics a pair
/// for every two of them, each frame.
class PickUpSpacing {
 public:
  /// Metres between two pick-ups' positions on the ground, at least: their 1.5 m wide volumes
  /// cannot touch, whatever their yaw.
  static constexpr float kLeast = 2.2f;

  struct Item {
    std::string name;
    glm::vec3 position{0.0f};
  };

  /// Which of `items` to keep, in their order; reports the first one dropped and how many.
  static std::vector<bool> keep(ContentReader& in, const std::vector<Item>& items,
                                const std::string& where);
};

}  // namespace fb
