#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fb {

/// What a 16-bit mono PCM WAV file holds.
struct WavData {
  int sampleRate = 0;
  std::uint32_t frames = 0;
  /// Filled only when the samples were asked for.
  std::vector<std::int16_t> samples;
};

/// Reads the game's sound files: RIFF WAVE, PCM, 16-bit, mono, any sample rate. Chunks other than
/// "fmt " and "data" are skipped.
class WavFile {
 public:
  /// The header of `file`, and its samples when `withSamples`; nullopt with `problem` set (a few
  /// words, no file name) when the file cannot be read or is not such a file.
  static std::optional<WavData> read(const std::filesystem::path& file, bool withSamples,
                                     std::string& problem);
};

}  // namespace fb
