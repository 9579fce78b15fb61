// How this machine's memory figures are read, on made-up /proc and cgroup trees (broken ones
// included), and once on the real ones.

#include "sdk/java/LinuxMemory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/Log.h"
#include "support/TempDir.h"

namespace fb {
namespace {

constexpr std::int64_t kMiB = 1048576;
constexpr std::int64_t kGiB = 1024 * kMiB;

// A machine of 24 GiB with 22.5 GiB available.
constexpr const char* kMeminfo =
    "MemTotal:       25165824 kB\nMemFree:        17664316 kB\nMemAvailable:   23592960 kB\n"
    "Buffers:          123456 kB\n";

struct Machine {
  const char* what;
  const char* meminfo;     // nullptr: no file
  const char* cgroupList;  // /proc/self/cgroup; nullptr: no file
  std::vector<std::pair<const char*, const char*>> cgroupFiles;  // path under the cgroup root
  std::optional<std::int64_t> available;  // nullopt: the kernel's own free RAM, whatever it is
  std::optional<std::int64_t> heapMaximum;
  const char* says;  // the one log line expected, nullptr: none
};

void PrintTo(const Machine& m, std::ostream* os) {
  *os << m.what << ": meminfo " << ::testing::PrintToString(m.meminfo) << ", cgroup "
      << ::testing::PrintToString(m.cgroupList) << ", files";
  for (const auto& [path, text] : m.cgroupFiles)
    *os << ' ' << path << '=' << ::testing::PrintToString(text);
  *os << ", available " << ::testing::PrintToString(m.available) << ", heap "
      << ::testing::PrintToString(m.heapMaximum) << ", says " << ::testing::PrintToString(m.says);
}

class MachineFigures : public ::testing::TestWithParam<Machine> {
 protected:
  LinuxMemory::Paths tree() {
    const Machine& m = GetParam();
    std::filesystem::create_directories(dir.path() / "proc/self");
    if (m.meminfo) write("proc/meminfo", m.meminfo);
    if (m.cgroupList) write("proc/self/cgroup", m.cgroupList);
    for (const auto& [path, text] : m.cgroupFiles) write(std::string("cgroup/") + path, text);
    return LinuxMemory::Paths{dir.path() / "proc", dir.path() / "cgroup"};
  }
  void write(const std::string& path, const char* text) {
    std::filesystem::create_directories((dir.path() / path).parent_path());
    std::ofstream(dir.path() / path) << text;
  }
  test::TempDir dir;
};

TEST_P(MachineFigures, ComeFromTheFirstSourceThatGivesThem) {
  Log log;
  LinuxMemory memory(log, tree());
  const Machine& m = GetParam();
  if (m.available) {
    EXPECT_EQ(memory.availableRam(), *m.available);
  } else {
    EXPECT_GT(memory.availableRam(), 0);
  }
  if (m.heapMaximum) {
    EXPECT_EQ(memory.heapMaximum(), *m.heapMaximum);
  }
  memory.availableRam();
  memory.heapMaximum();
  std::vector<std::string> lines;
  for (const LogLine& line : log.lines()) lines.push_back(line.text);
  if (m.says) {
    ASSERT_EQ(lines.size(), 1u) << "once, however often it is read";
    EXPECT_NE(lines[0].find(m.says), std::string::npos) << lines[0];
  } else {
    EXPECT_EQ(lines, std::vector<std::string>{});
  }
}

const char* kV2 = "0::/user.slice/game.scope\n";
const char* kV1 = "5:memory:/box/7\n3:cpu,cpuacct:/box/7\n";

INSTANTIATE_TEST_SUITE_P(
    Trees, MachineFigures,
    ::testing::Values(
        Machine{"CgroupV2Limit",
                kMeminfo,
                kV2,
                {{"user.slice/game.scope/memory.max", "2147483648\n"}},
                23592960 * 1024LL,
                2 * kGiB,
                nullptr},
        Machine{"CgroupV2WithoutALimitTakesAQuarterOfTheRam",
                kMeminfo,
                kV2,
                {{"user.slice/game.scope/memory.max", "max\n"}},
                std::nullopt,
                6 * kGiB,
                nullptr},
        Machine{"CgroupV2SeenAsTheRootInAContainer",
                kMeminfo,
                kV2,
                {{"memory.max", "1073741824"}},
                std::nullopt,
                1 * kGiB,
                nullptr},
        Machine{"CgroupV1Limit",
                kMeminfo,
                kV1,
                {{"memory/box/7/memory.limit_in_bytes", "3221225472\n"}},
                std::nullopt,
                3 * kGiB,
                nullptr},
        Machine{"CgroupV1UnlimitedIsAHugeNumber",
                kMeminfo,
                kV1,
                {{"memory/memory.limit_in_bytes", "9223372036854771712\n"}},
                std::nullopt,
                6 * kGiB,
                nullptr},
        Machine{"APathThatClimbsOutIsNotFollowed",
                kMeminfo,
                "0::/../trap\n",
                {{"../trap/memory.max", "4096"}, {"memory.max", "1073741824"}},
                std::nullopt,
                1 * kGiB,
                nullptr},
        Machine{"NoCgroupFile",
                kMeminfo,
                kV2,
                {},
                std::nullopt,
                6 * kGiB,
                "memory: no cgroup memory limit file (looked for "},
        Machine{"NoCgroupList",
                kMeminfo,
                nullptr,
                {},
                std::nullopt,
                6 * kGiB,
                "self/cgroup); the heap maximum comes from the address-space limit"},
        Machine{"ALimitThatIsNotANumber",
                kMeminfo,
                kV2,
                {{"user.slice/game.scope/memory.max", "lots"}},
                std::nullopt,
                6 * kGiB,
                "holds 'lots', not a memory limit"},
        Machine{"MeminfoWithoutMemAvailable",
                "MemTotal: 8388608 kB\nMemFree: 100 kB\n",
                kV2,
                {{"memory.max", "max"}},
                std::nullopt,
                2 * kGiB,
                "meminfo gives no MemAvailable figure; available RAM is the kernel's free RAM"},
        Machine{"MeminfoMissing",
                nullptr,
                kV2,
                {{"memory.max", "1073741824"}},
                std::nullopt,
                1 * kGiB,
                "meminfo gives no MemAvailable figure"},
        Machine{"MeminfoGarbled",
                "MemAvailable: lots kB\nMemTotal: \n",
                kV2,
                {{"memory.max", "1073741824"}},
                std::nullopt,
                1 * kGiB,
                "meminfo gives no MemAvailable figure"}),
    [](const auto& test) { return std::string(test.param.what); });

TEST(ThisMachine, HasPlausibleMemoryFigures) {
  Log log;
  LinuxMemory memory(log);
  const std::int64_t available = memory.availableRam();
  RecordProperty("available_mb", std::to_string(available / kMiB));
  RecordProperty("heap_max_mb", std::to_string(memory.heapMaximum() / kMiB));
  EXPECT_GT(available, 0);
  EXPECT_GT(memory.heapMaximum(), 0);
  EXPECT_LE(0, memory.heapFree());
  EXPECT_LE(memory.heapFree(), memory.heapTotal());
}

}  // namespace
}  // namespace fb
