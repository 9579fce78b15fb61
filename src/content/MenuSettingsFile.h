#pragma once

#include <filesystem>

#include "frontend/MenuSettings.h"

namespace fb {

class Log;

/// Reads the menu's store addresses from the content's settings file.
class MenuSettingsFile {
 public:
  /// A missing or broken file leaves the addresses empty (the links then open nothing useful)
  /// and says so in an error line.
  static MenuSettings load(const std::filesystem::path& file, Log& log);
};

}  // namespace fb
