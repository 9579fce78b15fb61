/*
 * Each check gets a worker thread, which waits while checks are held and then calls its handler
 * with the status.
 */
#include "sdk/backend/AppBackend.h"

namespace fb {

void AppBackend::checkAndFixDependenciesAsync(CompletionHandler onCompletion) {
  workers_.emplace_back([this, handler = std::move(onCompletion)] { runCheck(handler); });
}

void AppBackend::runCheck(const CompletionHandler& onCompletion) {
  {
    std::unique_lock lock(holdMutex_);
    released_.wait(lock, [this] { return !held_; });
  }
  // Read after the wait, so a status set while the check was held is the one reported.
  if (onCompletion) onCompletion(status_.load());
}

const std::string& AppBackend::defaultApp() {
  std::call_once(initialise_, [this] { initialised_ = true; });
  return defaultApp_;
}

void AppBackend::holdChecks() {
  std::lock_guard lock(holdMutex_);
  held_ = true;
}

void AppBackend::releaseChecks() {
  {
    std::lock_guard lock(holdMutex_);
    held_ = false;
  }
  released_.notify_all();
}

void AppBackend::waitForChecks() {
  for (std::thread& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
  workers_.clear();
}

void AppBackend::shutdown() {
  // Released first, since joining a worker that is still held would block forever.
  releaseChecks();
  waitForChecks();
}

}  // namespace fb
