#include "engine/MainLoopQueue.h"

namespace fb {

void MainLoopQueue::post(Work work) {
  std::lock_guard lock(mutex_);
  posted_.push_back(std::move(work));
}

void MainLoopQueue::drain() {
  {
    std::lock_guard lock(mutex_);
    if (posted_.empty()) return;
    running_.swap(posted_);
  }
  // Run unlocked: the work may post more, and a poster must never wait on the game.
  for (Work& work : running_) work();
  running_.clear();
}

void MainLoopQueue::clear() {
  std::vector<Work> dropped;
  std::lock_guard lock(mutex_);
  dropped.swap(posted_);
}

}  // namespace fb
