#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fb {

/// What the game tells a player in words, as the designers wrote it in `data/ui/`: the loading
/// screens' tips, the first level's hints by their moment's name and the level start's line on
/// how to drive.
struct PlayerTexts {
  std::vector<std::string> tips;
  std::vector<std::pair<std::string, std::string>> hints;
  /// The level start card's lines on the keys.
  std::vector<std::string> howToDrive;

  /// The hint of moment `id`, or an empty text.
  const std::string& hint(const std::string& id) const;
};

}  // namespace fb
