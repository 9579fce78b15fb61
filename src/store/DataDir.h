#pragma once

#include <filesystem>
#include <optional>

namespace fb {

/// Where the game keeps its saved data.
class DataDir {
 public:
  /// The `--data-dir` value when given, else $XDG_DATA_HOME/farebox when that is an absolute
  /// path, else $HOME/.local/share/farebox.
  static std::filesystem::path resolve(const std::optional<std::filesystem::path>& cli);
};

}  // namespace fb
