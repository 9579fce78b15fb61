/*
 * Finds the shipped data folder by starting from the path Linux reports for the running
 * executable.
 */
#include "store/InstallDir.h"

#include <system_error>

namespace fb {

std::optional<std::filesystem::path> InstallDir::program() {
  std::error_code code;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", code);
  if (code) return std::nullopt;
  return self;
}

std::optional<std::filesystem::path> InstallDir::shared(const std::filesystem::path& probe) {
  const std::optional<std::filesystem::path> self = program();
  if (!self) return std::nullopt;
  // The first parent_path() drops the file name, the second its folder: /opt/x/bin/game gives
  // /opt/x/share/farebox.
  const std::filesystem::path dir = self->parent_path().parent_path() / "share" / "farebox";
  std::error_code code;
  if (!std::filesystem::exists(dir / probe, code)) return std::nullopt;
  return dir;
}

}  // namespace fb
