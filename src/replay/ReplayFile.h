#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "replay/ReplayHeader.h"

namespace fb {

/// A recorded run as it lies on disk (`.fbr`): what it was started with, how many frames it
/// ran and its tape of inputs, closed by a checksum of all of it.
struct ReplayFile {
  ReplayHeader header;
  std::uint32_t frames = 0;
  std::vector<std::uint8_t> tape;

  std::vector<std::uint8_t> bytes() const;
  /// The file read back, every frame of its tape checked; nullopt with `error` saying why (not a
  /// replay, another format version, cut short, damaged).
  static std::optional<ReplayFile> parse(const std::vector<std::uint8_t>& bytes,
                                         std::string& error);

  /// Written whole or not at all (a temporary file renamed over); false with `error` set when the
  /// folder cannot be made or written (a full disk, no permission).
  bool save(const std::filesystem::path& path, std::string& error) const;
  static std::optional<ReplayFile> load(const std::filesystem::path& path, std::string& error);
};

}  // namespace fb
