#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioLibrary.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace fb {

class ErrorOnce;
class LevelManager;
struct LevelsData;

/// Small helpers the bus and the passengers share.
class RouteKit {
 public:
  /// Plays a sound of the scene's sound controller; silent when the scene has none.
  static void play(AudioLibrary sound);
  /// Shows or hides the object, if it still exists.
  static void setActive(const Ref<GameObject>& object, bool active);
  static bool activeInHierarchy(const Ref<GameObject>& object);
  /// The data of the level being played: the selected mode's entry at SelectedLevel. Missing, it
  /// is reported once through `errors` under `who`.
  static const LevelsData* currentLevel(const LevelManager* table, ErrorOnce& errors,
                                        std::string_view who);
  /// A random index into `list`; -1, reported once, when it is empty.
  static int pick(const std::vector<Ref<GameObject>>& list, ErrorOnce& errors,
                  const std::string& what);
  /// What the HUD says of the passengers on board: "2 / 12", out of the live bus's seats (the
  /// count alone without a bus).
  static std::string aboard(int count);
};

}  // namespace fb
