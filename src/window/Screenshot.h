#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace fb {

/// A frame's pixels, read from the back buffer before it is shown: RGB rows from the top.
struct Screenshot {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgb;

  /// Reads the back buffer of the current context.
  static Screenshot capture(glm::ivec2 size);
  /// False when the file cannot be written.
  bool writePng(const std::filesystem::path& file) const;
  /// The variance of the pixels' brightness: 0 for a blank frame.
  double variance() const;
};

}  // namespace fb
