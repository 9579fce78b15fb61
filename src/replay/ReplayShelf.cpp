/*
 * Saves a finished run as its level's last, then weighs a winning one against the stored best by
 * frame count.
 */
#include "replay/ReplayShelf.h"

#include <optional>

namespace fb {

std::string ReplayShelf::keep(const ReplayFile& file, bool won) const {
  const int mode = file.header.mode;
  const int level = file.header.level;
  std::string error;
  if (!file.save(last(mode, level), error)) return error;
  if (!won) return {};
  std::string unreadable;
  std::optional<ReplayFile> kept = ReplayFile::load(best(mode, level), unreadable);
  // A tie keeps the older run; a best that does not load counts as none and is overwritten.
  if (kept && kept->frames <= file.frames) return {};
  if (!file.save(best(mode, level), error)) return error;
  return {};
}

std::filesystem::path ReplayShelf::path(int mode, int level, const char* which) const {
  return folder_ / (std::to_string(mode) + "-" + std::to_string(level) + "-" + which + ".fbr");
}

}  // namespace fb
