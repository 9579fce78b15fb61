#pragma once

#include <filesystem>

#include "Sound.h"

namespace soundgen {

/// Stores a sound as a 16-bit mono PCM WAV file, the one layout the game reads.
class WavWriter {
 public:
  /// Samples past [-1, 1] are clipped. False when the file cannot be written.
  static bool write(const std::filesystem::path& file, const Sound& sound);
};

}  // namespace soundgen
