#pragma once

#include <filesystem>

#include "content/PlayerTexts.h"

namespace fb {

class Log;

/// Reads the player's texts from `tips.json` and `hints.json` of a folder (the content's `ui/`).
class PlayerTextsFile {
 public:
  /// A missing or broken file, or a field of the wrong kind, is an error line; what it would
  /// have held stays empty (no tip under the loading bar, no hint shown).
  static PlayerTexts load(const std::filesystem::path& dir, Log& log);
};

}  // namespace fb
