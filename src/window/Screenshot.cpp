/*
 * Reads the back buffer into tightly packed RGB rows, top row first, which both the PNG writer and
 * the brightness measure then work from. An empty capture writes no file and has variance 0.
 */
#include "window/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <string>

#include "store/PlainFile.h"

namespace fb {

Screenshot Screenshot::capture(glm::ivec2 size) {
  Screenshot shot;
  shot.size = glm::max(size, glm::ivec2(0));
  const auto row = static_cast<std::size_t>(shot.size.x) * 3;
  std::vector<std::uint8_t> upsideDown(row * static_cast<std::size_t>(shot.size.y));
  glReadBuffer(GL_BACK);
  // GL pads rows to 4 bytes by default: a row 5 pixels wide would take 16 bytes instead of 15 and
  // overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, shot.size.x, shot.size.y, GL_RGB, GL_UNSIGNED_BYTE, upsideDown.data());
  // GL's rows start at the bottom.
  shot.rgb.resize(upsideDown.size());
  for (int y = 0; y < shot.size.y; ++y) {
    // With 4 rows, row 0 of the result comes from row 3 of what GL gave.
    auto from = upsideDown.begin() +
                static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(shot.size.y - 1 - y));
    std::copy(from, from + static_cast<std::ptrdiff_t>(row),
              shot.rgb.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  return shot;
}

// Encoded in memory and written like a save file: never through a link planted at its name.
bool Screenshot::writePng(const std::filesystem::path& file) const {
  if (size.x <= 0 || size.y <= 0) return false;
  std::string png;
  // The encoder may hand over its output in several pieces, so each is added to the end.
  auto append = [](void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes),
                                          static_cast<std::size_t>(count));
  };
  if (stbi_write_png_to_func(append, &png, size.x, size.y, 3, rgb.data(), size.x * 3) == 0) {
    return false;
  }
  std::string error;
  return PlainFile::replace(file, png, error);
}

double Screenshot::variance() const {
  const std::size_t pixels = rgb.size() / 3;
  if (pixels == 0) return 0.0;
  double sum = 0.0;
  double squares = 0.0;
  for (std::size_t i = 0; i < pixels; ++i) {
    double y = 0.299 * rgb[3 * i] + 0.587 * rgb[3 * i + 1] + 0.114 * rgb[3 * i + 2];
    sum += y;
    squares += y * y;
  }
  double mean = sum / static_cast<double>(pixels);
  // Mean of the squares less the square of the mean: half black, half white gives 32512.5 -
  // 16256.25 = 16256.25.
  return squares / static_cast<double>(pixels) - mean * mean;
}

}  // namespace fb
