#include "content/LevelSky.h"

namespace fb {

// Wet tarmac loses a little grip, fresh snow on top of the road more; fog leaves it dry.
float LevelSky::grip() const {
  switch (weather) {
    case Weather::Rain:
      return 0.85f;
    case Weather::Snow:
      return 0.8f;
    case Weather::Clear:
    case Weather::Fog:
      return 1.0f;
  }
  return 1.0f;
}

const char* timeOfDayName(TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Day:
      return "day";
    case TimeOfDay::Morning:
      return "morning";
    case TimeOfDay::Dusk:
      return "dusk";
    case TimeOfDay::Night:
      return "night";
  }
  return "day";
}

const char* weatherName(Weather weather) {
  switch (weather) {
    case Weather::Clear:
      return "clear";
    case Weather::Rain:
      return "rain";
    case Weather::Snow:
      return "snow";
    case Weather::Fog:
      return "fog";
  }
  return "clear";
}

}  // namespace fb
