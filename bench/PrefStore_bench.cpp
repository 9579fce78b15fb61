// The preference store's per-frame costs: reads, writes, the commit at the end of a frame that
// changed something, and the commit of an idle frame (which should cost nothing).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "CountingAllocator.h"
#include "engine/Log.h"
#include "store/PrefStore.h"

namespace {

namespace fs = std::filesystem;

// A store on disk, in a folder of its own, filled like a player's after a while of play.
class Bench {
 public:
  // mkdtemp overwrites the X's of the pattern in place, so the string must be writable and
  // afterwards holds the real folder name. Each Bench gets a new folder, and no run sees another's
  // data.
  Bench() {
    std::string pattern = (fs::temp_directory_path() / "prefstore-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    store_ = fb::PrefStore::open(dir_, log_);
    // Values cycle through 0 to 3: level.7.stars gets 3, level.8.stars gets 0.
    for (int i = 0; i < 200; ++i) store_->setInt("level." + std::to_string(i) + ".stars", i % 4);
    store_->setInt("coins", 1200);
    store_->setFloat("sfx", 0.8f);
    store_->setString("name", "driver-01");
    // BM_CommitNothingPending depends on this save: without it, these setup writes would still be
    // waiting at its first commit.
    store_->save();
  }
  ~Bench() {
    // The store goes before its folder does; left to member destruction, it would still be open
    // while its files are removed.
    store_.reset();
    // With an error code, a failed removal is not thrown; an exception leaving a destructor would
    // end the process.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;

  fb::PrefStore& store() { return *store_; }

 private:
  fs::path dir_;
  // Declared before store_, so it is destroyed after the store that was opened with it.
  fb::Log log_;
  std::unique_ptr<fb::PrefStore> store_;
};

// Counts from its construction to the end of its scope. Declare it last, just before the loop: the
// set-up then stays out of the count, and it reports before the Bench is torn down.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state)
      : state_(state), before_(fb::bench::allocationCount()) {}
  ~AllocationCounter() {
    const auto made = static_cast<double>(fb::bench::allocationCount() - before_);
    // kAvgIterations makes the library divide by the iteration count, so 50 allocations in 100
    // iterations show as 0.5.
    state_.counters["allocs_per_iter"] =
        benchmark::Counter(made, benchmark::Counter::kAvgIterations);
  }
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

 private:
  benchmark::State& state_;
  std::uint64_t before_;
};

void BM_GetInt(benchmark::State& state) {
  Bench bench;
  const std::string key = "coins";
  AllocationCounter counter(state);
  for (auto _ : state) benchmark::DoNotOptimize(bench.store().getInt(key));
}
BENCHMARK(BM_GetInt);

void BM_GetFloat(benchmark::State& state) {
  Bench bench;
  const std::string key = "sfx";
  AllocationCounter counter(state);
  for (auto _ : state) benchmark::DoNotOptimize(bench.store().getFloat(key));
}
BENCHMARK(BM_GetFloat);

void BM_GetString(benchmark::State& state) {
  Bench bench;
  const std::string key = "name";
  AllocationCounter counter(state);
  for (auto _ : state) benchmark::DoNotOptimize(bench.store().getString(key));
}
BENCHMARK(BM_GetString);

void BM_SetIntOfExistingKey(benchmark::State& state) {
  Bench bench;
  const std::string key = "coins";
  std::int32_t coins = 0;
  AllocationCounter counter(state);
  // The value grows on every pass, so each call after the first differs from the one before it;
  // nothing is committed inside the loop.
  for (auto _ : state) bench.store().setInt(key, ++coins);
}
BENCHMARK(BM_SetIntOfExistingKey);

// A frame in which the player picked up a coin.
void BM_CommitOneChangedKey(benchmark::State& state) {
  Bench bench;
  const std::string key = "coins";
  std::int32_t coins = 0;
  AllocationCounter counter(state);
  for (auto _ : state) {
    bench.store().setInt(key, ++coins);
    benchmark::DoNotOptimize(bench.store().commit());
  }
}
BENCHMARK(BM_CommitOneChangedKey);

void BM_CommitNothingPending(benchmark::State& state) {
  Bench bench;
  AllocationCounter counter(state);
  for (auto _ : state) benchmark::DoNotOptimize(bench.store().commit());
}
BENCHMARK(BM_CommitNothingPending);

}  // namespace
