/*
 * Decides in which frame a suspended coroutine or a delayed call goes on. Awaiting WaitSeconds
 * writes the due time and the earliest frame into the promise, and run() reads them back through
 * due(). Ended entries are emptied in place and swept out after the walk, because sequences and
 * calls may start or end others while they run.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Engine.h"

namespace fb {

namespace {
// Game time is a sum of frame times; this keeps a 1.5 s wait at 1/60 s from slipping a frame.
constexpr double kEpsilon = 1e-6;
}  // namespace

// The exception stops here: the coroutine goes on to its final suspend point, so h.done() is true
// and its frame is freed like that of a finished one.
void Sequence::promise_type::unhandled_exception() noexcept {
  Engine::current().log().error("a timed sequence failed and was stopped");
}

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
  const Clock& clock = Engine::current().clock();
  // At game time 10.0 in frame 600, seconds(1.5) gives resumeAt 11.5 and resumeFrame 601. With a
  // delay of 0 only the frame number holds it back.
  h.promise().resumeAt = (unscaled ? clock.unscaledTime() : clock.time()) + delay;
  h.promise().resumeFrame = clock.frame() + 1;
  h.promise().unscaled = unscaled;
}

Scheduler::~Scheduler() {
  clear();
}

void Scheduler::start(Sequence sequence, Component& owner) {
  Sequence::Handle h = sequence.release();
  if (!h) return;
  h.resume();
  if (h.done()) {
    h.destroy();
    return;
  }
  sequences_.push_back(Running{h, Ref<Component>(&owner)});
}

void Scheduler::invoke(Component& target, OpCall call, double delay) {
  calls_.push_back(
      Call{Ref<Component>(&target), std::move(call), clock_.time() + delay, clock_.frame()});
}

void Scheduler::endSequencesOf(const Component& owner) {
  // Destroyed now, while the owner is still whole: a frame's locals may point into it.
  bool ended = false;
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    Sequence::Handle h = sequences_[i].handle;
    // A coroutine may be destroyed only while suspended, so the one being resumed is left alone;
    // runSequences() frees it when it finishes, or on a later walk that finds its owner gone.
    if (!h || h == resuming_ || sequences_[i].owner.get() != &owner) continue;
    sequences_[i].handle = {};
    h.destroy();
    ended = true;
  }
  // Erasing during the walk would shift entries under its index, so the walk's own sweep does it
  // then.
  if (ended && !walking_) std::erase_if(sequences_, [](const Running& r) { return !r.handle; });
}

void Scheduler::run() {
  runCalls();
  runSequences();
}

bool Scheduler::due(const Sequence::promise_type& p) const {
  if (clock_.frame() < p.resumeFrame) return false;
  if (p.unscaled) return clock_.unscaledTime() + kEpsilon >= p.resumeAt;
  return !clock_.stopped() && clock_.time() + kEpsilon >= p.resumeAt;
}

void Scheduler::runSequences() {
  // Sequences started while resuming are appended past `n`; none of them is due this frame.
  const std::size_t n = sequences_.size();
  walking_ = true;
  for (std::size_t i = 0; i < n; ++i) {
    Sequence::Handle h = sequences_[i].handle;
    if (!h) continue;  // ended with its owner during this walk
    if (!sequences_[i].owner) {
      h.destroy();
      sequences_[i].handle = {};
      continue;
    }
    if (!due(h.promise())) continue;
    resuming_ = h;
    h.resume();
    resuming_ = {};
    if (h.done()) {
      h.destroy();
      sequences_[i].handle = {};
    }
  }
  walking_ = false;
  std::erase_if(sequences_, [](const Running& r) { return !r.handle; });
}

void Scheduler::runCalls() {
  const std::size_t n = calls_.size();
  bool finished = false;
  for (std::size_t i = 0; i < n; ++i) {
    // A copy, since the call may ask for others and so move the vector's storage while it runs.
    Call call = calls_[i];
    Component* target = call.target.get();
    if (!target) {
      calls_[i].call.reset();
      finished = true;
      continue;
    }
    if (clock_.frame() <= call.frame || clock_.stopped() || clock_.time() + kEpsilon < call.due) {
      continue;
    }
    calls_[i].call.reset();
    finished = true;
    call.call->run(*target);
  }
  if (finished) std::erase_if(calls_, [](const Call& c) { return !c.call; });
}

void Scheduler::clear() {
  for (Running& r : sequences_) {
    if (r.handle) r.handle.destroy();
  }
  sequences_.clear();
  calls_.clear();
}

}  // namespace fb
