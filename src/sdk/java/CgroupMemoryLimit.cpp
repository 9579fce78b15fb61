/*
 * Finds the memory limit set on the process's cgroup. The process's cgroup list is turned into
 * candidate files, the process's own group before the hierarchy's root and v2 before v1, and the
 * first one that exists is parsed. That file decides alone: if it holds no limit, the result is
 * nullopt and no later candidate is tried.
 */
#include "sdk/java/CgroupMemoryLimit.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace fb {

namespace {

namespace fs = std::filesystem;

std::string_view trimmed(std::string_view text) {
  const char* space = " \t\r\n";
  std::size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Compares whole names between commas: "cpu,memory" matches "memory" on the second pass, while a
// longer name that merely contains it does not.
bool hasController(std::string_view controllers, std::string_view name) {
  while (!controllers.empty()) {
    std::size_t comma = controllers.find(',');
    if (controllers.substr(0, comma) == name) return true;
    if (comma == std::string_view::npos) break;
    controllers.remove_prefix(comma + 1);
  }
  return false;
}

// The cgroup path comes from outside the game: one that climbs out of the hierarchy (as a cgroup
// namespace shows a process outside it, "/../..") would name a file elsewhere, so it is left out.
std::optional<fs::path> below(const fs::path& dir, std::string_view cgroupPath) {
  // The leading slash must go, because joining an absolute path to `dir` would replace `dir`.
  fs::path relative = fs::path(cgroupPath).relative_path();
  for (const fs::path& part : relative) {
    if (part == "..") return std::nullopt;
  }
  return dir / relative;
}

// For "/a/b" this adds dir/a/b/file, then dir/file; a path that climbs out adds only the second.
void addCandidates(std::vector<fs::path>& out, const fs::path& dir, std::string_view cgroupPath,
                   const char* file) {
  if (std::optional<fs::path> own = below(dir, cgroupPath)) out.push_back(*own / file);
  out.push_back(dir / file);
}

std::string listed(const std::vector<fs::path>& files) {
  std::string text;
  for (const fs::path& f : files) text += (text.empty() ? "" : ", ") + f.string();
  return text;
}

}  // namespace

std::optional<std::int64_t> CgroupMemoryLimit::read(const fs::path& procDir,
                                                    const fs::path& cgroupDir, Log& log) {
  std::vector<fs::path> files = candidates(procDir, cgroupDir);
  for (const fs::path& file : files) {
    // With an error code, a file that cannot be examined counts as absent instead of throwing.
    std::error_code error;
    if (fs::is_regular_file(file, error)) return parse(file, log);
  }
  log.info("memory: no cgroup memory limit file (looked for " +
           (files.empty() ? (procDir / "self/cgroup").string() : listed(files)) +
           "); the heap maximum comes from the address-space limit or the machine's RAM");
  return std::nullopt;
}

// Lines are "ID:CONTROLLERS:PATH": cgroup v2 is "0::PATH", v1's memory controller names
// "memory" among its controllers. v2 comes first, as a unified hierarchy is the one in force.
std::vector<fs::path> CgroupMemoryLimit::candidates(const fs::path& procDir,
                                                    const fs::path& cgroupDir) {
  std::ifstream in(procDir / "self/cgroup");
  std::vector<fs::path> v2;
  std::vector<fs::path> v1;
  for (std::string line; std::getline(in, line);) {
    std::size_t first = line.find(':');
    // A missing first colon carries over as npos, so one test skips both kinds of malformed line.
    // Colons after the second stay in the path.
    std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    std::string_view view(line);
    std::string_view controllers = view.substr(first + 1, second - first - 1);
    std::string_view path = view.substr(second + 1);
    if (view.substr(0, first) == "0" && controllers.empty()) {
      addCandidates(v2, cgroupDir, path, "memory.max");
    } else if (hasController(controllers, "memory")) {
      addCandidates(v1, cgroupDir / "memory", path, "memory.limit_in_bytes");
    }
  }
  v2.insert(v2.end(), v1.begin(), v1.end());
  // For the path "/" the own and root candidates are equal and adjacent, so one is dropped.
  auto repeated = std::unique(v2.begin(), v2.end());
  v2.erase(repeated, v2.end());
  return v2;
}

std::optional<std::int64_t> CgroupMemoryLimit::parse(const fs::path& file, Log& log) {
  std::ifstream in(file);
  std::stringstream content;
  content << in.rdbuf();
  std::string text = content.str();
  std::string_view value = trimmed(text);
  if (value == "max") return std::nullopt;
  std::int64_t bytes = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), bytes);
  // The whole text must be one positive number: "4096" passes, while "4096k", "0", empty text and
  // a value too big for 64 bits are logged and give nullopt.
  if (ec == std::errc() && end == value.data() + value.size() && !value.empty() && bytes > 0) {
    return bytes;
  }
  log.info("memory: " + file.string() + " holds '" + std::string(value) +
           "', not a memory limit; the heap maximum comes from the address-space limit or the "
           "machine's RAM");
  return std::nullopt;
}

}  // namespace fb
