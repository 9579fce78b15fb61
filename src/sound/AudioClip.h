#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fb {

/// A sound asset: its name, its length and where its samples are. The sound bank fills it from a
/// WAV file; a back end that streams reads `file`, one that mixes from memory uses `samples`.
struct AudioClip {
  std::string name;
  float length = 0.0f;
  int sampleRate = 0;
  /// The WAV file the clip was read from; empty for a clip made in memory.
  std::filesystem::path file;
  /// 16-bit mono samples, present only when the bank was asked to load them.
  std::vector<std::int16_t> samples;
};

}  // namespace fb
