#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace fb {

/// One number for the files that shape a run (levels, buses, worlds): a replay made with other
/// content would drive another road. Each file counts by its name and bytes; a folder by every
/// file in it, in name order; a missing one counts as missing.
class ContentChecksum {
 public:
  static std::uint64_t of(const std::vector<std::filesystem::path>& paths);
};

}  // namespace fb
