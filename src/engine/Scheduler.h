#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Clock.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace fb {

class Component;

/// Runs delayed calls by name and timed sequences when they are due, once per frame, after the
/// per-frame steps. Both belong to a component and are dropped once it is destroyed. Delayed
/// calls and game-time waits hold while game time stands still (a paused level); unscaled waits
/// go on.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void start(Sequence sequence, Component& owner);
  void invoke(Component& target, OpCall call, double delay);
  /// Ends the sequences `owner` started; the World calls it while destroying the owner.
  void endSequencesOf(const Component& owner);
  /// Resumes every due sequence and makes every due call, in the order they were asked for.
  void run();
  /// Drops everything (shutdown).
  void clear();

  std::size_t sequenceCount() const { return sequences_.size(); }
  std::size_t callCount() const { return calls_.size(); }
  const Clock& clock() const { return clock_; }

 private:
  struct Running {
    Sequence::Handle handle;
    Ref<Component> owner;
  };
  struct Call {
    Ref<Component> target;
    std::optional<OpCall> call;  // empty once made or dropped
    double due;
    std::uint64_t frame;  // the frame it was asked in: it never runs in that frame
  };
  bool due(const Sequence::promise_type& p) const;
  void runSequences();
  void runCalls();

  const Clock& clock_;
  std::vector<Running> sequences_;
  bool walking_ = false;         // runSequences is walking `sequences_` by index
  Sequence::Handle resuming_{};  // the sequence running now, whose frame must not go
  std::vector<Call> calls_;
};

}  // namespace fb
