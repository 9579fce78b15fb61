#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace fb {

// Declared, not included: whoever includes this header does not rebuild with the ads SDK's.
enum class AdsProfile;

struct GameOptions {
  std::uint64_t seed = 1;
  /// Where the save store lives; none keeps it in memory (tests).
  std::optional<std::filesystem::path> dataDir;
  bool online = true;
  /// The simulated ad network's profile chosen at start (`--ads`); none leaves it to the settings.
  std::optional<AdsProfile> ads;
  /// The keys a game's first run writes: a store without them never replaces the save's backup.
  std::vector<std::string> firstRunKeys;
};

/// An engine with every service the game runs on, put together in the order they go: a silent
/// audio back end (the window puts its mixer in its place), the save store, the Java bridge, the
/// app backend, physics with its contact queue, and the ads SDK on its thread.
class GameEngine : public Engine {
 public:
  explicit GameEngine(GameOptions options = {});
};

}  // namespace fb
