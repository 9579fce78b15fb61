#pragma once

#include <filesystem>

namespace fb {

class GameObject;
class Log;

/// Where a screen's objects go, from a designer's file (`data/ui/gameplay.json`) rather than
/// the builders' code: by the path of names from the root's own name down (`GamePlayCanvas/
/// TollPanel/Title`), an `anchor` point of the parent ([0, 0] top left to [1, 1]) that is also
/// the object's own point put there, `at` reference pixels from it and a `size`, on the 1280x720
/// reference screen; with a `cell` ([w, h]) and a `spacing` it lays its own children out in a
/// grid of such cells. An object the file does not place keeps its parent's flow; a path that
/// names nothing or a bad entry is an error line, and a missing or broken file leaves every
/// object to the flow, visible.
class UiPlacements {
 public:
  static void apply(GameObject& root, const std::filesystem::path& file, Log& log);
};

}  // namespace fb
