#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "model/ModelImage.h"

namespace fb {

/// PNG bytes to 8-bit RGBA, the only image kind the game's models embed. stb's reader is
/// compiled into this file alone, its functions private to it, so it never meets the copy of stb
/// the window links for its screenshots.
class ImageDecoder {
 public:
  /// Wider or taller than this is refused before any pixel is decoded.
  static constexpr int kLargestSide = 4096;

  /// The image, or none with `problem` saying why; one of more than `mostPixels` is refused
  /// from its header, before it takes the memory.
  static std::optional<ModelImage> decode(const unsigned char* bytes, std::size_t size,
                                          std::size_t mostPixels, std::string& problem);
};

}  // namespace fb
