/*
 * Opens addresses through a program that exists, one that does not, and none at all. The opener is
 * chosen before the first address is opened, and the results are read back from the recorded
 * addresses, the log and the count of running openers. The count only falls when a later open
 * collects finished processes.
 */
#include "engine/Device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/Log.h"

namespace fb {
namespace {

TEST(Device, AnAddressReachesTheOpenerAsOneArgumentNeverThroughAShell) {
  Log log;
  Device device(log);
  device.setOpener("true");
  device.openUrl("https://example.org/a b;$(touch /tmp/farebox-never)");
  EXPECT_EQ(device.openedUrls().size(), 1u);
  EXPECT_FALSE(log.contains("could not start"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/farebox-never"));
  // A finished opener is collected at the next open rather than left behind.
  for (int i = 0; i < 200 && device.runningOpeners() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    device.openUrl("https://example.org/again");
  }
  // One may remain because the loop's last open starts an opener of its own.
  EXPECT_LE(device.runningOpeners(), 1u);
}

TEST(Device, AMissingOpenerIsAnErrorLine) {
  Log log;
  Device device(log);
  device.setOpener("farebox-no-such-opener");
  device.openUrl("https://example.org/");
  EXPECT_TRUE(log.contains("could not start farebox-no-such-opener"));
  EXPECT_EQ(device.runningOpeners(), 0u);
}

TEST(Device, WithoutAnOpenerAddressesAreOnlyRecorded) {
  Log log;
  Device device(log);
  device.openUrl("https://example.org/");
  EXPECT_EQ(device.openedUrls(), std::vector<std::string>{"https://example.org/"});
  EXPECT_EQ(device.runningOpeners(), 0u);
}

}  // namespace
}  // namespace fb
