#include "device/FPSDisplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace fb {

namespace {
constexpr float kSmoothing = 0.1f;
constexpr std::string_view kPrefix = "FPS: ";
}  // namespace

void FPSDisplay::onCreate() {
  gameObject().keepAlive();
}

// Formatted in place: the counter's text is its only allocation, and a short one stays within
// the string's own buffer.
void FPSDisplay::onFrame() {
  deltaTime += (Engine::current().clock().unscaledDeltaTime() - deltaTime) * kSmoothing;
  Text* text = fpsText.get();
  if (!text) return;
  char line[64];
  std::copy(kPrefix.begin(), kPrefix.end(), line);
  const float fps = std::ceil(1.0f / deltaTime);
  auto written =
      std::to_chars(line + kPrefix.size(), std::end(line), fps, std::chars_format::fixed, 0);
  text->text.assign(line, written.ptr);
}

}  // namespace fb
