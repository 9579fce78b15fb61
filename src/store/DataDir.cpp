#include "store/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace fb {

namespace {

// A relative or empty value is ignored, as the XDG base directory rules ask, so that the save
// never lands wherever the game happened to be started.
std::optional<std::filesystem::path> absoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || std::string_view(value).empty()) return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::optional<std::filesystem::path> passwordHome() {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0) return std::nullopt;
  if (found == nullptr || found->pw_dir == nullptr) return std::nullopt;
  std::filesystem::path path(found->pw_dir);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

// Services and cron jobs may run without $HOME; the account's entry still names the folder.
std::filesystem::path home() {
  if (auto env = absoluteEnv("HOME")) return *env;
  if (auto entry = passwordHome()) return *entry;
  std::error_code error;
  auto cwd = std::filesystem::current_path(error);
  return error ? std::filesystem::path(".") : cwd;
}

}  // namespace

std::filesystem::path DataDir::resolve(const std::optional<std::filesystem::path>& cli) {
  if (cli && !cli->empty()) return *cli;
  if (auto xdg = absoluteEnv("XDG_DATA_HOME")) return *xdg / "farebox";
  return home() / ".local" / "share" / "farebox";
}

}  // namespace fb
