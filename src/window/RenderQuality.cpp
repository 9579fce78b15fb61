#include "window/RenderQuality.h"

namespace fb {

// Low is for two cores of a software rasteriser: no shadow pass, a nearer horizon and the world
// at three quarters of the window's pixels a side.
RenderQuality RenderQuality::forLevel(int level) {
  if (level <= 0) return RenderQuality{0, 160.0f, 0.0f, 0.004f, kLowScale};
  if (level == 1) return RenderQuality{1024, 260.0f, 60.0f, 0.002f, 1.0f};
  return RenderQuality{2048, 400.0f, 90.0f, 0.001f, 1.0f};
}

}  // namespace fb
