#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "replay/ReplayStep.h"

namespace fb {

/// The frames of a run as bytes, a few kilobytes a minute: the controls in steps of 1/127, each
/// frame only what changed from the one before (as small signed differences, the frame's length
/// as a number), and a run of frames that changed nothing as one byte.
class ReplayTape {
 public:
  /// Each control in 1/127ths, throttle, steer, brake, handbrake: what a recorded run drives with.
  using Levels = std::array<int, 4>;
  static constexpr int kSteps = 127;
  static constexpr std::size_t kLongestName = 255;
  static constexpr std::size_t kMostClicks = 64;
  /// The longest frame a tape holds, in fixed steps: the engine's longest frame.
  static constexpr int kMostSteps = 60;

  static Levels levels(const DriveInput& input);
  static DriveInput input(const Levels& levels);
  /// The input as a recorded run drives it, to the tape's steps.
  static DriveInput rounded(const DriveInput& held) { return input(levels(held)); }
};

/// Writes frames onto a tape.
class ReplayTapeWriter {
 public:
  void add(const ReplayStep& step);
  /// The tape so far, its last run of unchanged frames included.
  std::vector<std::uint8_t> finish();
  std::uint32_t frames() const { return frames_; }

 private:
  void flushRepeats();
  void varint(std::uint32_t value);

  std::vector<std::uint8_t> bytes_;
  ReplayTape::Levels last_{};
  BusSignals lastSignals_;
  int lastSteps_ = 1;
  std::uint32_t repeats_ = 0;
  std::uint32_t frames_ = 0;
};

/// Reads frames back off a tape, checking every byte: a bad tape stops with a reason.
class ReplayTapeReader {
 public:
  explicit ReplayTapeReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  /// The next frame into `step`; false at the end of the tape or on a bad byte (`error` set).
  bool next(ReplayStep& step);
  const std::string& error() const { return error_; }

 private:
  bool record(ReplayStep& step);
  bool varint(std::uint32_t& value);
  bool fail(const std::string& why);

  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_ = 0;
  ReplayTape::Levels last_{};
  BusSignals lastSignals_;
  int lastSteps_ = 1;
  std::uint32_t repeats_ = 0;
  std::string error_;
};

}  // namespace fb
