/*
 * Decodes a PNG held in memory with stb, checking the byte count and then the header's dimensions
 * before the full decode. The pixels are copied into the result and stb's own buffer is released.
 */
#include "model/ImageDecoder.h"

#include <climits>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// Like the other switches, this must stand before the include to take effect.
#define STBI_MAX_DIMENSIONS 4096
#include <stb/stb_image.h>

namespace fb {

static_assert(STBI_MAX_DIMENSIONS == ImageDecoder::kLargestSide);

std::optional<ModelImage> ImageDecoder::decode(const unsigned char* bytes, std::size_t size,
                                               std::size_t mostPixels, std::string& problem) {
  // stb takes the length as an int, so a larger size would not survive the cast below.
  if (size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
    problem = size == 0 ? "it is empty" : "it is too large";
    return std::nullopt;
  }
  const int length = static_cast<int>(size);
  int width = 0;
  int height = 0;
  int channels = 0;
  // An unreadable header falls through to the full decode, which then supplies the reason.
  if (stbi_info_from_memory(bytes, length, &width, &height, &channels) != 0 &&
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > mostPixels) {
    problem = "it has " + std::to_string(width) + " x " + std::to_string(height) +
              " pixels, more than the " + std::to_string(mostPixels) +
              " left for the model's images";
    return std::nullopt;
  }
  // The final 4 asks for RGBA whatever the file's channels, hence four bytes a pixel in the copy.
  stbi_uc* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
  if (pixels == nullptr) {
    problem = std::string("it cannot be decoded as a PNG (") + stbi_failure_reason() + ")";
    return std::nullopt;
  }
  ModelImage image;
  image.width = width;
  image.height = height;
  image.rgba.assign(
      pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  stbi_image_free(pixels);
  return image;
}

}  // namespace fb
