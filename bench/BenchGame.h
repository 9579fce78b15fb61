#pragma once

#include <benchmark/benchmark.h>

#include "CountingAllocator.h"

namespace fb {
class Engine;
}

namespace fb::bench {

inline constexpr double kDt = 1.0 / 60.0;

/// Starts `level` of City in `engine` as a launch would (services, then the scene) and runs
/// `frames` frames, so the measurement starts past the level start and the traffic arming.
void startCityLevel(Engine& engine, int level, int frames);

/// Records heap allocations per iteration since `before` as the counter "allocs_per_iter".
void reportAllocations(benchmark::State& state, std::uint64_t before);

}  // namespace fb::bench
