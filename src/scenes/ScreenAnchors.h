#pragma once

#include <glm/glm.hpp>

namespace fb::anchor {

// Where on its parent an element of a screen hangs (x across, y down, from 0 to 1), on the
// 1280x720 reference screen the layouts are written for.
inline constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kTop{0.5f, 0.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 0.0f};
inline constexpr glm::vec2 kLeft{0.0f, 0.5f};
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kRight{1.0f, 0.5f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kBottom{0.5f, 1.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 1.0f};

}  // namespace fb::anchor
