#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fb {

class Log;

/// This machine's memory figures, as the Java side reports them on a phone. Available RAM is
/// MemAvailable of /proc/meminfo; the heap's total and free bytes are the allocator's own
/// statistics; the heap maximum is the cgroup memory limit, else the address-space limit, else
/// a quarter of the machine's RAM (a limit at or above the machine's RAM limits nothing). A file
/// that cannot be read or makes no sense is one log line, and the next source is used.
class LinuxMemory {
 public:
  struct Paths {
    std::filesystem::path proc = "/proc";
    std::filesystem::path cgroup = "/sys/fs/cgroup";
  };

  /// This machine's own files.
  explicit LinuxMemory(Log& log);
  /// Files under other folders (tests give broken ones).
  LinuxMemory(Log& log, Paths paths);

  std::int64_t availableRam();
  /// Found once: the limits do not change while the game runs.
  std::int64_t heapMaximum();
  std::int64_t heapTotal() const;
  std::int64_t heapFree() const;

 private:
  /// A field of /proc/meminfo in bytes, read without allocating.
  std::optional<std::int64_t> meminfo(std::string_view field) const;
  std::int64_t physicalRam();
  std::int64_t findHeapMaximum();
  /// `problem` follows the file's name in the one line a broken /proc/meminfo gets.
  void reportOnce(const char* problem);

  Log& log_;
  Paths paths_;
  std::string meminfoPath_;
  std::optional<std::int64_t> heapMaximum_;
  bool reported_ = false;
};

}  // namespace fb
