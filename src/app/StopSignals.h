#pragma once

#include <optional>
#include <string>

namespace fb {

/// SIGTERM, SIGINT and SIGHUP (a kill, Ctrl-C, a closed terminal) asking the game to quit. The
/// handler only notes the signal; the frame loop sees it between frames and ends the run as
/// quitting does, so the frame in progress is committed and the store closed. A second signal
/// of the same kind while the game shuts down ends it at once, as it would have before.
class StopSignals {
 public:
  /// Installs the handlers. A signal the parent left ignored (`nohup`, a shell's background
  /// job) stays ignored, as the parent asked.
  static void install();
  /// The name of the signal that asked to quit ("SIGTERM"), if one has.
  static std::optional<std::string> received();
};

}  // namespace fb
