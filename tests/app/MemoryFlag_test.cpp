/*
 * Checks how the value of --memory becomes the memory reading in the run's options, going through
 * CommandLine::parse without starting a game. A good value is compared in bytes; a bad one must
 * yield no command line and a message that quotes it and spells out the expected form.
 */
#include "app/MemoryFlag.h"

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace fb {
namespace {

// The flag counts in MiB and the reading in bytes. 64 bits are needed: 3000 MiB is 3145728000
// bytes, past the signed 32-bit limit of 2147483647.
constexpr std::int64_t kMiB = 1048576;

TEST(MemoryFlag, ScriptsTheFiguresInMiBInAnyOrder) {
  std::string error;
  std::optional<CommandLine> line =
      CommandLine::parse({"--memory", "heapused=470,available=3000,heapmax=512"}, error);
  ASSERT_TRUE(line) << error;
  ASSERT_TRUE(line->options.memory);
  const MemoryReading& m = *line->options.memory;
  EXPECT_EQ(m.availMem, 3000 * kMiB);
  EXPECT_EQ(m.maxMemory, 512 * kMiB);
  // The heap in use is the total less the free part, so only their difference is fixed here.
  EXPECT_EQ(m.totalMemory - m.freeMemory, 470 * kMiB) << "the heap in use";
}

struct BadMemory {
  const char* name;
  const char* value;
};

void PrintTo(const BadMemory& b, std::ostream* os) {
  *os << b.name << ": " << b.value;
}

class MemoryFlagRejects : public ::testing::TestWithParam<BadMemory> {};

TEST_P(MemoryFlagRejects, WithWhatItExpects) {
  std::string error;
  EXPECT_FALSE(CommandLine::parse({"--memory", GetParam().value}, error));
  EXPECT_EQ(error, "bad --memory value '" + std::string(GetParam().value) +
                       "': expected available=MB,heapmax=MB,heapused=MB in whole MiB, heapmax "
                       "above 0 and heapused at most heapmax");
}

// AvailableTooLarge is a well-formed whole number, but 9000000000000 MiB is about 9.4e18 bytes,
// over the signed 64-bit limit of about 9.2e18.
INSTANTIATE_TEST_SUITE_P(
    Values, MemoryFlagRejects,
    ::testing::Values(
        BadMemory{"NoHeapUsed", "available=3000,heapmax=512"},
        BadMemory{"HeapMaxTwice", "available=3000,heapmax=512,heapused=470,heapmax=1"},
        BadMemory{"HeapUsedAboveMax", "available=3000,heapmax=512,heapused=600"},
        BadMemory{"ZeroHeapMax", "available=3000,heapmax=0,heapused=0"},
        BadMemory{"NegativeAvailable", "available=-1,heapmax=512,heapused=1"},
        BadMemory{"FractionalAvailable", "available=1.5,heapmax=512,heapused=1"},
        BadMemory{"AvailableTooLarge", "available=9000000000000,heapmax=512,heapused=1"},
        BadMemory{"TrailingComma", "available=3000,heapmax=512,heapused=1,"},
        BadMemory{"UnknownFigure", "ram=3000,heapmax=512,heapused=1"},
        BadMemory{"UnnamedFigures", "3000,512,470"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace fb
