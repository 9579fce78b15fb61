/*
 * Numbers the sounds from 0 without gaps, because `toString` indexes its table by value; a new id
 * also needs a name there and a larger `kAudioLibrarySize`.
 */
#pragma once

#include <cstdint>

namespace fb {

/// The game's sound ids.
enum class AudioLibrary : std::int32_t {
  ButtonClick = 0,
  CrashSound = 1,
  PickUpDialogue = 2,
  BusHorn = 3,
  BusDoor = 4,
  UnboardingPassenger = 5,
  StartBoarding = 6,
  PressureBreak = 7,
  CoinCollectSound = 8,
  CheckPointSave = 9,
  BoardingDialogue = 10,
  LevelComplete = 11,
  LevelFailed = 12,
  LastEndPoint = 13,
};

inline constexpr int kAudioLibrarySize = 14;

const char* toString(AudioLibrary id);

}  // namespace fb
