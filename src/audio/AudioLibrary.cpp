/*
 * Names a sound by using its id as an index into a table, which must therefore keep the enum's
 * order; ids outside 0 to 13 give "Unknown".
 */
#include "audio/AudioLibrary.h"

namespace fb {

const char* toString(AudioLibrary id) {
  static constexpr const char* kNames[kAudioLibrarySize] = {
      "ButtonClick",      "CrashSound",          "PickUpDialouge",   "BusHorn",
      "BusDoor",          "UnboardingPassenger", "StartBoarding",    "PressureBreak",
      "CoinCollectSound", "CheckPointSave",      "BoradingDialouge", "LevelComplete",
      "LevelFailed",      "LastEndPoint"};
  auto i = static_cast<int>(id);
  return i >= 0 && i < kAudioLibrarySize ? kNames[i] : "Unknown";
}

}  // namespace fb
