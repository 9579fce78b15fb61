#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/RunOptions.h"
#include "replay/ReplayHeader.h"

namespace fb {

/// Between a run's options and a replay's header: what a recording writes down of how its run
/// was started, and the options that start it again the same.
class ReplayRun {
 public:
  /// What every recording of a run with these options holds: the seed, the ad network's profile,
  /// the frame's step and the content's checksum.
  static ReplayHeader base(const RunOptions& options);
  static ReplayHeader header(const RunOptions& options, int mode, int level);
  /// The checksum of the level and bus files the run reads (`--content`'s over the shipped).
  static std::uint64_t contentSum(const RunOptions& options);
  /// The options a replay is played with, or nullopt with `error` when this build's content is
  /// not the content it was recorded with.
  static std::optional<RunOptions> options(const ReplayHeader& header, const RunOptions& given,
                                           std::string& error);
};

}  // namespace fb
