// The app-backend SDK stand-in: its checks end on worker threads with the status set, and none
// outlives the SDK.

#include "sdk/backend/AppBackend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace fb {
namespace {

TEST(AppBackend, EndsEachCheckOnAWorkerWithTheStatusSet) {
  AppBackend backend;
  backend.setDependencyStatus(DependencyStatus::UnavailablePermission);
  std::thread::id ranOn;
  DependencyStatus got = DependencyStatus::Available;
  backend.checkAndFixDependenciesAsync([&](DependencyStatus status) {
    ranOn = std::this_thread::get_id();
    got = status;
  });
  backend.waitForChecks();
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(got, DependencyStatus::UnavailablePermission);
  EXPECT_EQ(toString(got), "UnavailablePermission");
}

TEST(AppBackend, InitialisesItsDefaultAppOnceWhateverThreadAsksFirst) {
  AppBackend backend;
  std::atomic<int> sameApp{0};
  for (int i = 0; i < 8; ++i) {
    backend.checkAndFixDependenciesAsync([&](DependencyStatus) {
      if (&backend.defaultApp() == &backend.defaultApp()) ++sameApp;
    });
  }
  backend.waitForChecks();
  EXPECT_TRUE(backend.initialised());
  EXPECT_EQ(sameApp, 8);
}

TEST(AppBackend, ReleasesAndJoinsAHeldCheckWhenItShutsDown) {
  std::atomic<bool> ended{false};
  {
    AppBackend backend;
    backend.holdChecks();
    backend.checkAndFixDependenciesAsync([&ended](DependencyStatus) { ended = true; });
    std::this_thread::yield();
    EXPECT_FALSE(ended) << "held until released";
  }
  EXPECT_TRUE(ended) << "the SDK's end waited for its worker";
}

}  // namespace
}  // namespace fb
