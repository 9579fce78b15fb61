// The thread the SDKs answer on: what runs when, in which order, on which thread.

#include "sdk/ads/SdkThread.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Clock.h"

namespace fb {
namespace {

// A clock and the thread, stepped as the engine steps them once per frame.
class SdkThreadTest : public ::testing::Test {
 protected:
  void frame() {
    thread.awaitAnswers();
    thread.answerUntil(clock.time());
    clock.beginFrame(0.25);
    clock.endFrame();
  }
  // What the jobs wrote, read once the thread has answered (after its hand-over, so no race).
  std::vector<std::string> answered() {
    thread.awaitAnswers();
    return ran;
  }
  void job(const std::string& name, double delay) {
    thread.after(delay, [this, name](double now) {
      ran.push_back(name + "@" + std::to_string(now).substr(0, 4) +
                    (thread.onThisThread() ? "" : " off the SDK thread"));
    });
  }

  Clock clock;
  SdkThread thread{clock};
  std::vector<std::string> ran;
};

TEST_F(SdkThreadTest, JobsRunOnItsThreadInDueOrderTiesInTheOrderScheduled) {
  job("late", 0.5);
  job("first", 0.0);
  job("tie-a", 0.25);
  job("tie-b", 0.25);
  EXPECT_EQ(answered(), std::vector<std::string>{}) << "nothing runs before it is handed over";
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(answered(),
            (std::vector<std::string>{"first@0.00", "tie-a@0.25", "tie-b@0.25", "late@0.50"}));
  EXPECT_FALSE(thread.onThisThread());
}

TEST_F(SdkThreadTest, AJobsFollowUpsDueByTheBatchTimeRunInTheSameBatch) {
  thread.after(0.0, [this](double) {
    job("now", 0.0);
    job("next frame", 0.1);
  });
  frame();
  EXPECT_EQ(answered(), std::vector<std::string>{"now@0.00"});
  frame();
  EXPECT_EQ(answered(), (std::vector<std::string>{"now@0.00", "next frame@0.10"}))
      << "a follow-up keeps its own due time";
}

TEST_F(SdkThreadTest, AStoppedThreadDropsWhatIsLeftAndTakesNoMore) {
  job("due", 0.0);
  job("never", 5.0);
  frame();
  thread.stop();
  job("after stop", 0.0);
  frame();
  EXPECT_EQ(ran, std::vector<std::string>{"due@0.00"});
}

// 200 jobs at seeded times, a third of them with a follow-up, as the thread ran them.
std::vector<int> playSchedule(bool slow) {
  Clock clock;
  SdkThread thread(clock);
  std::vector<int> order;
  std::mt19937 pick(7);
  for (int i = 0; i < 200; ++i) {
    double delay = static_cast<double>(pick() % 8) * 0.125;
    thread.after(delay, [&thread, &order, i, slow](double) {
      if (slow) std::this_thread::yield();
      order.push_back(i);
      if (i % 3 == 0) thread.after(0.0625, [&order, i](double) { order.push_back(1000 + i); });
    });
  }
  for (int frame = 0; frame < 20; ++frame) {
    thread.awaitAnswers();
    thread.answerUntil(clock.time());
    clock.beginFrame(1.0 / 16.0);
    clock.endFrame();
  }
  thread.awaitAnswers();
  return order;
}

// The order comes from the due times alone: a thread slowed down answers the same.
TEST(SdkThreadOrder, HowFastTheThreadRunsNeverChangesWhatItAnswers) {
  std::vector<int> quick = playSchedule(false);
  EXPECT_EQ(quick.size(), 200u + 67u);
  EXPECT_EQ(playSchedule(true), quick);
}

}  // namespace
}  // namespace fb
