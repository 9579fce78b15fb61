#include "sdk/ads/SdkThread.h"

#include <algorithm>

#include "engine/Clock.h"

namespace fb {

namespace {
// Game time is a sum of frame times: a job due at exactly a frame's time must not slip a frame.
constexpr double kEpsilon = 1e-6;

thread_local const SdkThread* t_running = nullptr;
}  // namespace

SdkThread::~SdkThread() {
  stop();
}

bool SdkThread::later(const Entry& a, const Entry& b) {
  return a.due != b.due ? a.due > b.due : a.order > b.order;
}

bool SdkThread::onThisThread() const {
  return t_running == this;
}

void SdkThread::push(double due, Job job) {
  queue_.push_back(Entry{due, scheduled_++, std::move(job)});
  std::push_heap(queue_.begin(), queue_.end(), later);
}

void SdkThread::after(double delay, Job job) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  if (onThisThread()) {
    push(running_ + delay, std::move(job));
  } else {
    staged_.push_back(Entry{clock_.unscaledTime() + delay, 0, std::move(job)});
  }
}

bool SdkThread::hasDue() const {
  return !queue_.empty() && queue_.front().due <= target_ + kEpsilon;
}

void SdkThread::answerUntil(double time) {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return !busy_; });
  if (stopping_) return;
  for (Entry& e : staged_) push(e.due, std::move(e.job));
  staged_.clear();
  target_ = time;
  if (!hasDue()) return;  // nothing to answer: the thread stays asleep
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  busy_ = true;
  work_.notify_one();
}

// The SDKs keep to unscaled time, so an ad plays on while a level is paused.
void SdkThread::afterPosted() {
  answerUntil(clock_.unscaledTime());
}

void SdkThread::awaitAnswers() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return !busy_; });
}

void SdkThread::run() {
  t_running = this;
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return busy_ || stopping_; });
    while (hasDue()) {
      std::pop_heap(queue_.begin(), queue_.end(), later);
      Entry entry = std::move(queue_.back());
      queue_.pop_back();
      running_ = entry.due;
      lock.unlock();
      entry.job(entry.due);
      entry.job = nullptr;  // its captures go before the lock is taken again
      lock.lock();
    }
    busy_ = false;
    done_.notify_all();
    if (stopping_) return;
  }
}

void SdkThread::stop() {
  {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !busy_; });  // the batch handed over finishes
    stopping_ = true;
  }
  work_.notify_one();
  if (thread_.joinable()) thread_.join();
  std::vector<Entry> dropped;
  std::vector<Entry> staged;
  std::lock_guard lock(mutex_);
  dropped.swap(queue_);
  staged.swap(staged_);
}

}  // namespace fb
