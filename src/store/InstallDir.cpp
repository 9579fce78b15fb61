#include "store/InstallDir.h"

#include <system_error>

namespace fb {

std::optional<std::filesystem::path> InstallDir::shared(const std::filesystem::path& probe) {
  std::error_code code;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", code);
  if (code) return std::nullopt;
  const std::filesystem::path dir = program.parent_path().parent_path() / "share" / "farebox";
  if (!std::filesystem::exists(dir / probe, code)) return std::nullopt;
  return dir;
}

}  // namespace fb
