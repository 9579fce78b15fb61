#pragma once

#include <filesystem>
#include <optional>

namespace fb {

/// Where an installed game keeps what it ships with: `share/farebox` beside the `bin` folder of
/// the running program (so `cmake --install` to any prefix works, and so does a copied tree).
class InstallDir {
 public:
  /// That folder when it exists and holds `probe`; none when the program runs from its build.
  static std::optional<std::filesystem::path> shared(const std::filesystem::path& probe);
  /// The running program's own file; none when the system cannot say.
  static std::optional<std::filesystem::path> program();
};

}  // namespace fb
