#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace fb {

/// Work handed to the main thread by other threads (an SDK's answers): posted from any thread,
/// run on the main thread in the order posted when the engine drains the queue, once per frame.
/// It is the one place where the game's threads meet, so it is the one thing that locks.
class MainLoopQueue {
 public:
  using Work = std::function<void()>;

  void post(Work work);
  /// Runs, in order, what was posted before the call; work posted meanwhile waits for the next.
  void drain();
  /// Drops what is waiting (shutdown).
  void clear();

 private:
  std::mutex mutex_;
  std::vector<Work> posted_;
  std::vector<Work> running_;  // main thread only
};

}  // namespace fb
