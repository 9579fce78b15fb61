#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Service.h"

namespace fb {

class Clock;

/// The thread the outside SDKs answer on, paced by the clock's unscaled time so that a headless
/// run with a fixed step gives the same answers at the same frames however fast the machine is,
/// and an ad goes on while a level is paused.
///
/// A job is due at an unscaled time. Once per frame the engine waits for the batch it handed over
/// the frame before (`awaitAnswers`), runs on the main thread what that batch posted, then hands
/// over every job due by the new frame's time (`answerUntil`); the thread works on them while the
/// frame goes on. Jobs run one at a time in due order, ties in the order they were scheduled. A
/// job may schedule more: those due by the batch's time run in the same batch, later ones wait.
/// What the main thread schedules waits for the next hand-over, so the order never depends on
/// which thread was quicker.
class SdkThread : public Service {
 public:
  /// Runs on this thread; `now` is the unscaled time the job was due at.
  using Job = std::function<void(double now)>;

  explicit SdkThread(const Clock& clock) : clock_(clock) {}
  ~SdkThread();
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  /// Runs `job` `delay` unscaled seconds from now: from the frame's time on the main thread, from
  /// the running job's time on this thread.
  void after(double delay, Job job);
  /// Main thread: hands over every job due by `time` (starting the thread the first time).
  void answerUntil(double time);
  /// Main thread: waits until the batch handed over last has run.
  void awaitAnswers();
  /// Main thread: lets the batch handed over finish, then ends the thread; jobs left and jobs
  /// scheduled later are dropped.
  void stop();
  void beforePosted() override { awaitAnswers(); }
  void afterPosted() override;
  void beforeObjectsGo() override { stop(); }
  /// Whether the caller is this thread.
  bool onThisThread() const;

 private:
  struct Entry {
    double due;
    std::uint64_t order;
    Job job;
  };
  static bool later(const Entry& a, const Entry& b);
  void push(double due, Job job);
  void run();
  bool hasDue() const;

  const Clock& clock_;
  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable done_;
  std::vector<Entry> queue_;   // a heap, earliest first; the thread's while a batch runs
  std::vector<Entry> staged_;  // scheduled by the main thread since the last hand-over
  std::uint64_t scheduled_ = 0;
  double target_ = 0.0;
  double running_ = 0.0;  // this thread: the due time of the job it runs
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace fb
