#pragma once

#include <cstddef>
#include <optional>

namespace fb {

struct DrivingSceneSpec;
struct LevelSpec;
struct ModeSpec;

/// The level a driving scene being built is going to play. Scenes are built when they load,
/// after the menu has made its selection, so the builders can read it; they read it as the
/// level start does (`LevelManager::checkedLevel`): an index outside the mode's levels plays
/// level 0.
class LevelChoice {
 public:
  /// The index of the level the selection plays in `mode`, or nothing when another mode is
  /// selected.
  static std::optional<std::size_t> in(const ModeSpec& mode);
  /// The level the selection plays in `scene`, or nullptr: the open world, or a mode the scene
  /// has no levels for (the level start then drives freely).
  static const LevelSpec* of(const DrivingSceneSpec& scene);
};

}  // namespace fb
