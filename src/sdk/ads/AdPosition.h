#pragma once

namespace fb {

/// Where the ads SDK places a banner view on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace fb
