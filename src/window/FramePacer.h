#pragma once

namespace fb {

/// Turns the wall clock's frame times into whole fixed steps of game time, carrying what is
/// left over to the next frame. Every frame the game runs is then a whole number of steps, as a
/// headless run's frames are, so a run played in the window plays again the same from its
/// recording. A frame a little short of or past a step (a display's jitter) counts as one, so
/// a steady 60 Hz display runs one step a frame, never none then two.
class FramePacer {
 public:
  /// The most steps one frame runs: a stall's time is dropped, not caught up.
  static constexpr int kMostSteps = 6;

  /// The steps the frame that lasted `seconds` runs, 0 when it was too short for one.
  int steps(double seconds);

 private:
  double carry_ = 0.0;
};

}  // namespace fb
