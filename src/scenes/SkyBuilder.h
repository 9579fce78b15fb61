#pragma once

#include "content/LevelSky.h"
#include "scenes/SceneKit.h"

namespace fb {

class Atmosphere;

/// Gives a level its time of day and weather: an Atmosphere on the level's root, which takes
/// over the scene's while the level is played (the sky, the sun or moon, the fog), and the rain
/// or snow falling round the camera ("Rain", "Snowfall" under the root). A clear day's level
/// keeps the scene's own. The open world's sky runs a whole day instead (`DayCycle`, under its
/// pick-ups, which are out only while driving freely). Needs the scene's "Atmosphere" built
/// first (WorldBuilder).
class SkyBuilder {
 public:
  /// Minutes of game time the open world's day lasts.
  static constexpr float kOpenWorldDay = 24.0f;
  /// The hour the open world starts at.
  static constexpr float kOpenWorldStart = 9.0f;

  static void level(SceneKit& kit, GameObject& root, const LevelSky& sky);
  static void openWorld(SceneKit& kit, GameObject& pickUps);
  /// The hour a named time of day is played at.
  static float hourOf(TimeOfDay time);

 private:
  static Atmosphere& copyOfScene(SceneKit& kit, GameObject& o);
  static void weather(SceneKit& kit, GameObject& root, Atmosphere& air, Weather weather);
};

}  // namespace fb
