// How the memory monitor classifies exact figures, and how it reads its thresholds.

#include <gtest/gtest.h>

#include "device/DeviceTest.h"
#include "device/MemoryAdvisor.h"
#include "device/MemoryThresholds.h"
#include "sdk/java/JavaBridge.h"

namespace Korvane::Quality {
namespace {

using fb::test::figures;
using fb::test::kMiB;

// `avlRamMb` is in whole MiB, cut down: 1000 MiB less one byte gives 999, already below the
// critical limit.
struct Case {
  const char* what;
  fb::MemoryReading reading;
  MemoryState expected;
  std::int64_t avlRamMb;
};

// Prints the figures in bytes, since some cases miss a limit by a single byte.
void PrintTo(const Case& c, std::ostream* os) {
  const fb::MemoryReading& r = c.reading;
  *os << c.what << ": available " << r.availMem << " B, heap max " << r.maxMemory << " total "
      << r.totalMemory << " free " << r.freeMemory << " B, " << toString(c.expected) << " with "
      << c.avlRamMb << " MiB";
}

class Classification : public fb::test::DeviceTest, public ::testing::WithParamInterface<Case> {};

// Falling below one limit is enough: 0.1 free heap or 1000 MiB of RAM for Critical, 0.12 or 1200
// MiB for ApproachingLimit. With 470 of 512 MiB used, 42 / 512 is 0.08, Critical despite 3000 MiB
// of RAM; 890 of 1000 used leaves 0.11, approaching. RAM equal to a limit is not below it.
// Headroom above the available RAM is Critical too: 4096 - 1024 = 3072 MiB against 2000.
TEST_P(Classification, OfOneCalculation) {
  engine.service<fb::JavaBridge>().scriptMemory(GetParam().reading);
  MemoryAdvisor* monitor = MemoryAdvisor::Instance();
  EXPECT_EQ(monitor->GetMemoryState(true), GetParam().expected);
  EXPECT_EQ(monitor->AvailableRamMb(), GetParam().avlRamMb);
}

// Heap 1024 MiB with 512 used (free fraction 0.5, headroom 512 MiB) unless a case says otherwise.
INSTANTIATE_TEST_SUITE_P(
    Figures, Classification,
    ::testing::Values(Case{"HeapNearlyFullWithPlentyOfRam", figures(512, 470, 3000 * kMiB),
                           MemoryState::Critical, 3000},
                      Case{"HeapFractionJustAboveCritical", figures(1000, 890, 3000 * kMiB),
                           MemoryState::ApproachingLimit, 3000},
                      Case{"RamExactlyAtTheNearLimit", figures(1024, 512, 1200 * kMiB),
                           MemoryState::OK, 1200},
                      Case{"RamJustBelowTheNearLimit", figures(1024, 512, 1199 * kMiB),
                           MemoryState::ApproachingLimit, 1199},
                      Case{"RamExactlyAtTheCriticalLimit", figures(1024, 512, 1000 * kMiB),
                           MemoryState::ApproachingLimit, 1000},
                      Case{"RamBelowTheCriticalLimit", figures(1024, 512, 999 * kMiB),
                           MemoryState::Critical, 999},
                      Case{"RamOneByteShortOfTheCriticalLimitCutsDown",
                           figures(1024, 512, 1000 * kMiB - 1), MemoryState::Critical, 999},
                      Case{"RamJustUnderAMiBAboveTheNearLimitCutsDown",
                           figures(1024, 512, 1200 * kMiB + kMiB - 1), MemoryState::OK, 1200},
                      Case{"HeadroomAboveTheAvailableRam", figures(4096, 1024, 2000 * kMiB),
                           MemoryState::Critical, 2000},
                      Case{"HeadroomEqualToTheAvailableRam", figures(4096, 1024, 3072 * kMiB),
                           MemoryState::OK, 3072},
                      Case{"HeadroomOneByteAboveTheAvailableRam",
                           figures(4096, 1024, 3072 * kMiB - 1), MemoryState::Critical, 3071}),
    [](const auto& test) { return std::string(test.param.what); });

// `expected` follows the order of the text: critical heap fraction, critical RAM, near heap
// fraction, near RAM.
struct Parsed {
  const char* what;
  const char* text;
  MemoryThresholds expected;
  std::size_t errorLines;
};

void PrintTo(const Parsed& p, std::ostream* os) {
  const MemoryThresholds& e = p.expected;
  *os << p.what << ": " << ::testing::PrintToString(p.text) << " gives " << e.criticalHeap << ','
      << e.criticalRamMB << ',' << e.nearCriticalHeap << ',' << e.nearCriticalRamMB << " with "
      << p.errorLines << " error lines";
}

class ThresholdParsing : public ::testing::TestWithParam<Parsed> {};

// The thresholds start at 0.2, 400, 0.3 and 2500, and each part that parses replaces only its own
// value. "0.1,lots,0.12,12.5" sets both fractions, keeps 400 and 2500 and logs two lines. A bad
// fraction keeps its value without a line: "a,10,x,20" gives 0.2, 10, 0.3 and 20.
TEST_P(ThresholdParsing, KeepsTheValueOfAPartThatIsNotANumber) {
  fb::Log log;
  MemoryThresholds thresholds;
  thresholds.parse(GetParam().text, log);
  const MemoryThresholds& e = GetParam().expected;
  // Compared exactly, so a parsed "0.1" must be the same value as the literal in the table, not
  // merely close to it.
  EXPECT_EQ(thresholds.criticalHeap, e.criticalHeap);
  EXPECT_EQ(thresholds.criticalRamMB, e.criticalRamMB);
  EXPECT_EQ(thresholds.nearCriticalHeap, e.nearCriticalHeap);
  EXPECT_EQ(thresholds.nearCriticalRamMB, e.nearCriticalRamMB);
  EXPECT_EQ(log.count("MemoryAdvisor: part "), GetParam().errorLines);
}

// Spaces around a part and a leading plus are accepted, so "+900 " reads as 900. A text that ends
// early keeps the remaining values: "0.15,900" leaves the near limits at 0.3 and 2500 and logs one
// line.
INSTANTIATE_TEST_SUITE_P(
    Texts, ThresholdParsing,
    ::testing::Values(
        Parsed{"TheShippedConstant", MemoryAdvisor::MemAdvisorMB, {0.1, 1000, 0.12, 1200}, 0},
        Parsed{"SpacesAroundParts", "  0.05 , 800 ,0.2, +900 ", {0.05, 800, 0.2, 900}, 0},
        Parsed{"FractionsThatAreNotNumbersSilently", "a,10,x,20", {0.2, 10, 0.3, 20}, 0},
        Parsed{"RamThatIsNotAWholeNumber", "0.1,lots,0.12,12.5", {0.1, 400, 0.12, 2500}, 2},
        Parsed{"MissingParts", "0.15,900", {0.15, 900, 0.3, 2500}, 1}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace Korvane::Quality
