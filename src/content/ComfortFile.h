#pragma once

#include <filesystem>

#include "vehicle/ComfortLimits.h"

namespace fb {

class Log;

/// Reads the comfort limits. A missing file or field keeps its default; a limit that is no
/// number above 0 is an error line naming the file and the field, and the default stands in.
class ComfortFile {
 public:
  static ComfortLimits load(const std::filesystem::path& file, Log& log);
};

}  // namespace fb
