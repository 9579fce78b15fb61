// The memory monitor over time: its recalculation cycle and the quality level, its listeners,
// its one instance, and a reading of this machine's real figures.

#include "device/MemoryAdvisor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "device/DeviceTest.h"
#include "engine/Published.h"
#include "sdk/java/JavaBridge.h"
#include "sdk/java/JavaClass.h"
#include "ui/Canvas.h"

namespace Korvane::Quality {
namespace {

using fb::test::figures;
using fb::test::kMiB;

// The three differ only in available RAM. The heap has 512 of 1024 MiB in use, so half is free and
// the 512 MiB of headroom stays below the RAM. Against the shipped limits of 1000 and 1200 MiB,
// 3000 is OK, 1100 is approaching and 900 is critical.
const fb::MemoryReading kOk = figures(1024, 512, 3000 * kMiB);
const fb::MemoryReading kApproaching = figures(1024, 512, 1100 * kMiB);
const fb::MemoryReading kCritical = figures(1024, 512, 900 * kMiB);

class MemoryMonitor : public fb::test::DeviceTest {
 protected:
  /// A first scene carrying the monitor, as a launch has it.
  MemoryAdvisor& start(const fb::MemoryReading& reading) {
    // Scripted before the load, so that the new monitor's first calculation already sees these
    // figures.
    engine.service<fb::JavaBridge>().scriptMemory(reading);
    engine.scenes().add(
        "First", [](fb::World& w) { w.create("MemoryAdvisor").addComponent<MemoryAdvisor>(); });
    engine.scenes().loadNow("First");
    return *MemoryAdvisor::Instance();
  }
  int quality() { return engine.device().qualityLevel(); }
};

// Cycles fall on the frames that start at 0, 3, 6, 9 and 12 s, and the readings take the level
// from 2 to 1, 0, 0, 0 and 2. The one unload and collection come with the drop to 0. An OK reading
// goes back to 2 in a single cycle, not by way of 1.
TEST_F(MemoryMonitor, WalksTheQualityLevelDownAndBackUpOneCycleEveryThreeSeconds) {
  engine.device().setQualityLevel(2);
  start(kApproaching);
  fb::Device& device = engine.device();

  frames(1);  // the first frame: a calculation, then the first cycle at once
  EXPECT_EQ(quality(), 1);
  engine.service<fb::JavaBridge>().scriptMemory(kCritical);
  // Stops just short of the frame at 3 s, so the single frame run next is the one with the cycle.
  runUntil(3.0);
  EXPECT_EQ(quality(), 1) << "nothing between cycles";
  frames(1);
  EXPECT_EQ(quality(), 0);
  EXPECT_EQ(device.unloadCount(), 1);
  EXPECT_EQ(device.collectCount(), 1);

  // The extra step takes in the frame that starts at 6 s, which runUntil(6.0) would leave out.
  runUntil(6.0 + fb::test::kStep);
  EXPECT_EQ(quality(), 0);
  EXPECT_EQ(device.unloadCount(), 1) << "a cycle that stays at 0 unloads nothing more";
  EXPECT_EQ(device.collectCount(), 1);

  engine.service<fb::JavaBridge>().scriptMemory(kApproaching);
  runUntil(9.0 + fb::test::kStep);
  EXPECT_EQ(quality(), 0) << "an approaching limit never raises the level from 0";

  engine.service<fb::JavaBridge>().scriptMemory(kOk);
  runUntil(12.0 + fb::test::kStep);
  EXPECT_EQ(quality(), 2);
  EXPECT_EQ(device.unloadCount(), 1);
}

// The settings' Low, Medium or High hold whatever the memory; Auto hands the level back.
TEST_F(MemoryMonitor, LeavesALevelThePlayerHoldsAloneUntilTheyGoBackToAuto) {
  fb::Device& device = engine.device();
  device.setQualityFollowsMemory(false);
  device.setQualityLevel(2);
  MemoryAdvisor& monitor = start(kCritical);
  // The cycles at 0, 3 and 6 s have read Critical by here; without the hold they would have cut
  // the level to 0 and unloaded once.
  runUntil(6.0 + fb::test::kStep);
  EXPECT_EQ(quality(), 2) << "the player's High holds";
  EXPECT_EQ(monitor.GetMemoryState(), MemoryState::Critical) << "the memory is still read";
  EXPECT_EQ(device.unloadCount(), 0);

  device.setQualityFollowsMemory(true);
  runUntil(9.0 + fb::test::kStep);
  EXPECT_EQ(quality(), 0) << "Auto: the next cycle sets the level the memory allows";
}

// GetMemoryState(true) calculates at once, so no frames are needed. Listeners hear changes only:
// the walk OK, Critical, Critical, OK makes two calls, since the first reading matches the state
// already set. During a call GetMemoryState() still gives the old state, so a handler must take
// the new one from its argument.
TEST_F(MemoryMonitor, TellsEachListenerOfEveryChangeWhileTheOldStateIsStillSet) {
  MemoryAdvisor& monitor = start(kOk);
  fb::Ref<MemoryAdvisor> ref(&monitor);
  struct Heard {
    MemoryState state;
    std::int64_t avlRam;
    MemoryState stateDuringTheCall;
  };
  std::vector<Heard> first;
  std::vector<Heard> second;
  // Each handler keeps a reference to its list, so both lists must outlive the calculations that
  // can call it.
  auto listen = [ref](std::vector<Heard>& heard) {
    return [ref, &heard](MemoryState state, std::int64_t avlRam) {
      heard.push_back({state, avlRam, ref->GetMemoryState()});
    };
  };
  monitor.AddOnMemoryStateChanged(listen(first));
  monitor.AddOnMemoryStateChanged(listen(second));

  const fb::MemoryReading walk[] = {kOk, kCritical, kCritical, kOk};
  for (const fb::MemoryReading& reading : walk) {
    engine.service<fb::JavaBridge>().scriptMemory(reading);
    monitor.GetMemoryState(true);
  }
  for (const std::vector<Heard>* heard : {&first, &second}) {
    ASSERT_EQ(heard->size(), 2u);
    EXPECT_EQ((*heard)[0].state, MemoryState::Critical);
    EXPECT_EQ((*heard)[0].avlRam, 900 * kMiB) << "the available RAM in bytes";
    EXPECT_EQ((*heard)[0].stateDuringTheCall, MemoryState::OK);
    EXPECT_EQ((*heard)[1].state, MemoryState::OK);
    EXPECT_EQ((*heard)[1].stateDuringTheCall, MemoryState::Critical);
  }
}

// Each of 4 threads adds 200 listeners and then removes its 100 even-numbered ones while the
// others do the same. That leaves 4 * 200 / 2 = 400, each called once by the one change; a lost
// addition or removal would shift the count.
TEST_F(MemoryMonitor, AddsAndRemovesListenersFromManyThreadsWithoutLosingAny) {
  MemoryAdvisor& monitor = start(kOk);
  std::atomic<int> calls{0};
  constexpr int kThreads = 4;
  constexpr int kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&monitor, &calls] {
      // Each thread keeps its own handlers, because removal is asked for with the handler that was
      // added.
      std::vector<MemoryStateChanged> mine;
      for (int i = 0; i < kEach; ++i) {
        mine.emplace_back([&calls](MemoryState, std::int64_t) { ++calls; });
        monitor.AddOnMemoryStateChanged(mine.back());
      }
      for (int i = 0; i < kEach; i += 2) monitor.RemoveOnMemoryStateChanged(mine[i]);
    });
  }
  // Once the threads have joined, no change to the listeners is under way and the count is exact.
  for (std::thread& t : threads) t.join();
  engine.service<fb::JavaBridge>().scriptMemory(kCritical);
  monitor.GetMemoryState(true);
  EXPECT_EQ(calls, kThreads * kEach / 2);
}

// The extra monitor shares its object with a Canvas to show that only the component goes. The
// first monitor survives the load of "Second" and keeps its timing, so its cycle at 3 s still
// comes and sees the critical reading.
TEST_F(MemoryMonitor, ASecondMonitorInALaterSceneRemovesOnlyItselfAndTheFirstRunsOn) {
  MemoryAdvisor& first = start(kOk);
  engine.device().setQualityLevel(2);
  engine.scenes().add("Second", [](fb::World& w) {
    fb::GameObject& extra = w.create("Extra");
    extra.addComponent<fb::Canvas>();
    extra.addComponent<MemoryAdvisor>();
  });
  frames(1);
  engine.scenes().load("Second");
  frames(1);

  fb::GameObject* extra = world().find("Extra");
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->getComponent<MemoryAdvisor>(), nullptr);
  EXPECT_NE(extra->getComponent<fb::Canvas>(), nullptr) << "its object and the rest stay";
  EXPECT_EQ(MemoryAdvisor::Instance(), &first);
  engine.service<fb::JavaBridge>().scriptMemory(kCritical);
  runUntil(3.0 + fb::test::kStep);
  EXPECT_EQ(quality(), 0) << "the first monitor's cycle goes on";
}

// With no scene loaded, Instance() builds the object, keeps it across loads and publishes the
// component; asking again gives the same one. The quality level is checked only after a frame,
// since the first cycle runs there.
TEST_F(MemoryMonitor, IsMadeOnDemandOnceAndStartsOnItsFirstFrame) {
  engine.service<fb::JavaBridge>().scriptMemory(kCritical);
  MemoryAdvisor* made = MemoryAdvisor::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(MemoryAdvisor::Instance(), made);
  EXPECT_EQ(made->gameObject().name(), "MemoryAdvisor");
  EXPECT_TRUE(made->gameObject().keptAlive());
  EXPECT_EQ(fb::published<MemoryAdvisor>().get(), made);
  frames(1);
  EXPECT_EQ(quality(), 0);
  EXPECT_EQ(made->GetMemoryState(), MemoryState::Critical);
}

// Run on this machine's own figures: sane figures and, with RAM to spare, an OK state.
TEST_F(MemoryMonitor, ReadsThisMachinesFiguresAsAPlausibleState) {
  // No reading is scripted in this test, so the figures are the machine's own.
  MemoryAdvisor* monitor = MemoryAdvisor::Instance();
  const std::int64_t availableMb = monitor->AvailableRamMb();
  fb::JavaObject runtime =
      fb::JavaClass("java.lang.Runtime").callStatic<fb::JavaObject>("getRuntime");
  const auto maxMemory = runtime.call<std::int64_t>("maxMemory");
  const auto totalMemory = runtime.call<std::int64_t>("totalMemory");
  const auto freeMemory = runtime.call<std::int64_t>("freeMemory");
  RecordProperty("available_mb", std::to_string(availableMb));
  RecordProperty("heap_max_mb", std::to_string(maxMemory / kMiB));
  EXPECT_GT(availableMb, 0);
  EXPECT_GT(maxMemory, 0);
  EXPECT_LE(0, freeMemory);
  EXPECT_LE(freeMemory, totalMemory);
  // The bridge's error lines begin with "Java: ", so a count of 0 means that none of the calls
  // above failed with one.
  EXPECT_EQ(logged("Java: "), 0u);
  // What the heap may still grow by: the maximum less what is in use, which is total less free. A
  // maximum of 1024 MiB with 576 total and 64 free leaves 512.
  const std::int64_t headroomMb = (maxMemory - (totalMemory - freeMemory)) / kMiB;
  // A machine short of RAM, or with more heap headroom than available RAM, can rightly be in
  // another state, so the state is checked only outside those cases.
  if (availableMb > 4096 && headroomMb < availableMb) {
    EXPECT_EQ(monitor->GetMemoryState(), MemoryState::OK)
        << availableMb << " MiB available, heap maximum " << maxMemory / kMiB << " MiB";
  }
}

}  // namespace
}  // namespace Korvane::Quality
