#pragma once

#include <filesystem>

#include "content/AdSettings.h"

namespace fb {

class Log;

/// Reads the ad settings. Every problem is an error line naming the file and the field, and
/// falls back to something safe: a missing or malformed unit id leaves its slot empty (it then
/// never fills), an unknown network profile gives `fill`.
class AdSettingsFile {
 public:
  static AdSettings load(const std::filesystem::path& file, Log& log);
};

}  // namespace fb
