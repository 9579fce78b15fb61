#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace fb {

class Log;

/// The memory limit of the cgroup this process runs in, as the kernel shows it: cgroup v2's
/// `memory.max` or cgroup v1's `memory.limit_in_bytes`, at the process's own cgroup path (from
/// /proc/self/cgroup) or, where that path is not visible (a container sees its own cgroup as
/// the root), at the root of the hierarchy.
class CgroupMemoryLimit {
 public:
  /// The limit in bytes; nullopt when there is none ("max") or none could be read, which is
  /// logged once with what was looked for.
  static std::optional<std::int64_t> read(const std::filesystem::path& procDir,
                                          const std::filesystem::path& cgroupDir, Log& log);

 private:
  static std::vector<std::filesystem::path> candidates(const std::filesystem::path& procDir,
                                                       const std::filesystem::path& cgroupDir);
  static std::optional<std::int64_t> parse(const std::filesystem::path& file, Log& log);
};

}  // namespace fb
