#include "sdk/java/LinuxMemory.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <limits>
#include <span>

#include "engine/Log.h"
#include "sdk/java/CgroupMemoryLimit.h"

namespace fb {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// /proc/meminfo is about 1.5 KiB; the fields read come first.
constexpr std::size_t kMeminfoBuffer = 8192;

std::int64_t clamped(unsigned long long value) {
  return value > static_cast<unsigned long long>(kMax) ? kMax : static_cast<std::int64_t>(value);
}

std::size_t readFile(const char* path, std::span<char> buffer) {
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  std::size_t total = 0;
  while (total < buffer.size()) {
    ssize_t n = ::read(fd, buffer.data() + total, buffer.size() - total);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return total;
}

// "Field:   123 kB" at the start of a line.
std::optional<std::int64_t> kilobytes(std::string_view text, std::string_view field) {
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    std::string_view line = text.substr(at, end == std::string_view::npos ? end : end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    if (line.size() <= field.size() || line.substr(0, field.size()) != field ||
        line[field.size()] != ':') {
      continue;
    }
    std::size_t digits = line.find_first_not_of(' ', field.size() + 1);
    if (digits == std::string_view::npos) return std::nullopt;
    std::int64_t kb = 0;
    auto parsed = std::from_chars(line.data() + digits, line.data() + line.size(), kb);
    if (parsed.ec != std::errc() || kb < 0 || kb > kMax / 1024) return std::nullopt;
    return kb * 1024;
  }
  return std::nullopt;
}

}  // namespace

LinuxMemory::LinuxMemory(Log& log) : LinuxMemory(log, Paths{}) {}

LinuxMemory::LinuxMemory(Log& log, Paths paths)
    : log_(log), paths_(std::move(paths)), meminfoPath_((paths_.proc / "meminfo").string()) {}

std::int64_t LinuxMemory::availableRam() {
  if (std::optional<std::int64_t> available = meminfo("MemAvailable")) return *available;
  reportOnce(" gives no MemAvailable figure; available RAM is the kernel's free RAM");
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  return clamped(static_cast<unsigned long long>(info.freeram) * info.mem_unit);
}

std::int64_t LinuxMemory::heapMaximum() {
  if (!heapMaximum_) heapMaximum_ = findHeapMaximum();
  return *heapMaximum_;
}

// Without a limit the heap could in principle take the whole machine, yet other programs hold
// part of it: available RAM would then always fall short of the heap's headroom and every
// reading would look critical. A quarter of the RAM is the maximum a Java runtime gives its heap
// when none is set.
std::int64_t LinuxMemory::findHeapMaximum() {
  const std::int64_t ram = physicalRam();
  std::optional<std::int64_t> cgroup = CgroupMemoryLimit::read(paths_.proc, paths_.cgroup, log_);
  if (cgroup && *cgroup < ram) return *cgroup;
  rlimit space{};
  if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) {
    std::int64_t limit = clamped(space.rlim_cur);
    if (limit < ram) return limit;
  }
  return ram / 4;
}

std::int64_t LinuxMemory::physicalRam() {
  if (std::optional<std::int64_t> total = meminfo("MemTotal")) return *total;
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  return clamped(static_cast<unsigned long long>(info.totalram) * info.mem_unit);
}

std::int64_t LinuxMemory::heapTotal() const {
  struct mallinfo2 heap = mallinfo2();
  return clamped(heap.arena + heap.hblkhd);
}

std::int64_t LinuxMemory::heapFree() const {
  return clamped(mallinfo2().fordblks);
}

std::optional<std::int64_t> LinuxMemory::meminfo(std::string_view field) const {
  std::array<char, kMeminfoBuffer> buffer;
  std::size_t size = readFile(meminfoPath_.c_str(), buffer);
  return kilobytes(std::string_view(buffer.data(), size), field);
}

void LinuxMemory::reportOnce(const char* problem) {
  if (reported_) return;
  reported_ = true;
  log_.info("memory: " + meminfoPath_ + problem);
}

}  // namespace fb
