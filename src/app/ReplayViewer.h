#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "replay/ReplayFile.h"
#include "replay/ReplayPlayback.h"

namespace fb {

class AutoplayDrive;
class Engine;

/// The clock of a recorded run played back for a person to watch: it plays the tape's frames at
/// a share of the wall clock, pauses, seeks and starts over. A frame's steps are never split, so
/// what is watched is the very run that was recorded: a seek forward plays the frames up to the
/// point without drawing them, a seek back loads the level again and plays forward to it.
class ReplayViewer {
 public:
  static constexpr std::array<double, 4> kSpeeds{0.5, 1.0, 2.0, 4.0};
  static constexpr std::size_t kNormalSpeed = 1;

  /// The engine, the drive (which loads the level) and the file must outlive the viewer.
  ReplayViewer(Engine& engine, AutoplayDrive& drive, const ReplayFile& file);

  /// The level loaded again and the tape from its start, playing.
  void restart();
  /// Plays the frames `wallSeconds` of watching cover at the speed.
  void advance(double wallSeconds);
  /// To the first frame's start at or after `seconds` into the run (clamped to the run).
  void seek(double seconds);
  void seekBy(double seconds) { seek(time() + seconds); }
  /// Pauses or plays on; at the end, plays the run again from its start.
  void togglePause();
  void setSpeed(std::size_t index);

  bool paused() const { return paused_; }
  bool ended() const { return frame_ >= file_.frames; }
  std::size_t speed() const { return speed_; }
  /// Game seconds of the run played so far, and in all.
  double time() const { return static_cast<double>(steps_) * file_.header.dt; }
  double length() const { return static_cast<double>(totalSteps_) * file_.header.dt; }
  /// Frames of the tape played so far.
  std::uint32_t frame() const { return frame_; }

 private:
  /// One frame of the tape; false at its end.
  bool step();

  Engine& engine_;
  AutoplayDrive& drive_;
  const ReplayFile& file_;
  std::optional<ReplayPlayback> playback_;
  std::uint64_t totalSteps_ = 0;
  std::uint64_t steps_ = 0;
  std::uint32_t frame_ = 0;
  std::size_t speed_ = kNormalSpeed;
  bool paused_ = false;
  /// Game seconds the wall clock has granted and the frames not yet taken (less than 0: a frame
  /// ran ahead of it).
  double owed_ = 0.0;
};

}  // namespace fb
