// The program's count of heap allocations, which `dump allocations` reports per frame: every
// way of allocating is counted once, and letting go counts nothing.

#include "app/AllocationCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace fb {
namespace {

// What each case made, kept until the count is read so that no allocation can be left out.
struct Kept {
  std::vector<std::unique_ptr<int>> ints;
  std::vector<std::unique_ptr<int[]>> arrays;
  std::vector<std::string> strings;
};

struct OneAllocation {
  const char* name;
  std::function<void(Kept&)> make;
};

class AllocationCounterCounts : public ::testing::TestWithParam<OneAllocation> {};

TEST_P(AllocationCounterCounts, EachAllocationOnce) {
  ASSERT_TRUE(AllocationCounter::counting()) << "the test links the program's operator new";
  constexpr int kMade = 500;
  Kept kept;  // room made first, so that only the case's own allocations fall in the count
  kept.ints.reserve(kMade);
  kept.arrays.reserve(kMade);
  kept.strings.reserve(kMade);
  const std::uint64_t before = AllocationCounter::count();
  for (int i = 0; i < kMade; ++i) GetParam().make(kept);
  EXPECT_EQ(AllocationCounter::count() - before, static_cast<std::uint64_t>(kMade));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AllocationCounterCounts,
    ::testing::Values(
        OneAllocation{"New", [](Kept& k) { k.ints.emplace_back(new int(1)); }},
        OneAllocation{"NewArray", [](Kept& k) { k.arrays.emplace_back(new int[8]); }},
        OneAllocation{"NewNothrow",
                      [](Kept& k) { k.ints.emplace_back(new (std::nothrow) int(2)); }},
        // Past the string's own small buffer: one allocation for its characters.
        OneAllocation{"LongString", [](Kept& k) { k.strings.emplace_back(100, 'x'); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AllocationCounter, LettingGoCountsNothing) {
  std::vector<std::unique_ptr<int>> made;
  made.reserve(100);
  for (int i = 0; i < 100; ++i) made.emplace_back(new int(i));
  const std::uint64_t before = AllocationCounter::count();
  made.clear();
  EXPECT_EQ(AllocationCounter::count(), before);
}

}  // namespace
}  // namespace fb
