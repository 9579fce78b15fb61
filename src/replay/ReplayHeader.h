#pragma once

#include <cstdint>

namespace fb {

/// What a run was started with, besides the driver's inputs: enough to start it again the same.
struct ReplayHeader {
  /// The layout of the file; a build plays only its own.
  static constexpr std::uint32_t kVersion = 2;

  std::uint32_t version = kVersion;
  std::uint64_t seed = 1;
  std::int32_t mode = 0;
  std::int32_t level = 0;
  /// The bus picked, or -1 for the save's own.
  std::int32_t bus = -1;
  /// The coins the run's fresh save held.
  std::int32_t coins = 0;
  /// The ad network's profile, or -1 for the ad settings' own.
  std::int32_t ads = -1;
  /// The run was cut short after a set time: a level still playing then was only driven.
  bool limited = false;
  /// Game seconds of a frame's fixed step (a frame of the tape lasts a whole number of them).
  double dt = 1.0 / 60.0;
  /// The content files' checksum (`ContentChecksum`).
  std::uint64_t content = 0;
};

}  // namespace fb
