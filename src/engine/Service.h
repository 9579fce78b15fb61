#pragma once

namespace fb {

/// A part of a running game that the engine core does not know by type: physics, the save store,
/// the outside SDKs, the audio back end. The engine holds them in its `Services` and calls them at
/// fixed points of every frame and of its shutdown, in the order they were added (see `Engine`).
class Service {
 public:
  virtual ~Service() = default;

  /// At the start of a frame, before the work other threads posted runs.
  virtual void beforePosted() {}
  /// Right after that work ran.
  virtual void afterPosted() {}
  /// Once per physics step, after the components' `onFixedStep`.
  virtual void fixedStep(double seconds) { static_cast<void>(seconds); }
  /// After the frame's physics steps.
  virtual void afterFixedSteps() {}
  /// At the end of a frame, after a scene load.
  virtual void endOfFrame() {}
  /// At shutdown, before the objects go: threads end here.
  virtual void beforeObjectsGo() {}
  /// At shutdown, once the objects are gone.
  virtual void afterObjectsGone() {}
};

}  // namespace fb
