#pragma once

#include <cstdint>
#include <vector>

namespace fb {

/// A decoded image, 8-bit RGBA, rows from the top as the file stores them (the row a glTF
/// texture coordinate v = 0 reads).
struct ModelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

}  // namespace fb
