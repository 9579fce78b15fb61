#pragma once

#include <cstdint>

namespace fb::bench {

/// Heap allocations made by this process so far (the benchmark binaries replace operator new).
std::uint64_t allocationCount();

}  // namespace fb::bench
