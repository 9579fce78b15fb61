#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "replay/ReplayFile.h"

namespace fb {

/// The replays kept in the data folder: each level's last run, `<mode>-<level>-last.fbr`, and its
/// best, the winning run of fewest frames, `<mode>-<level>-best.fbr`.
class ReplayShelf {
 public:
  explicit ReplayShelf(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Keeps the run as its level's last and, when it won sooner than the best kept (or no
  /// readable best is kept), as its best. Empty when kept, else why not (a full disk).
  std::string keep(const ReplayFile& file, bool won) const;
  std::filesystem::path last(int mode, int level) const { return path(mode, level, "last"); }
  std::filesystem::path best(int mode, int level) const { return path(mode, level, "best"); }

 private:
  std::filesystem::path path(int mode, int level, const char* which) const;

  std::filesystem::path folder_;
};

}  // namespace fb
