#pragma once

#include <cstdint>

namespace fb {

/// The game's scenes, in the order of the scene list; a scene's name is its enumerator's name.
enum class Scenes : std::int32_t {
  Splash = 0,
  MainMenu = 1,
  CityMode = 2,
  OffRoadMode = 3,
  SnowMode = 4,
  ParkingMode = 5,
};

inline constexpr int kSceneCount = 6;

const char* toString(Scenes scene);

}  // namespace fb
