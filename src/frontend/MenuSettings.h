#pragma once

#include <string>

namespace fb {

/// The addresses the menu's store links open. They are settings of the running game (read from
/// the content's settings file), not part of the code.
struct MenuSettings {
  /// Followed by the app's identifier, it is the game's own store listing.
  std::string storeListingPrefix;
  /// The maker's page of games.
  std::string developerPage;

  /// The running game's settings (empty until the content sets them).
  static MenuSettings& current();
};

}  // namespace fb
