#pragma once

namespace fb {

/// The hour a level is played at: it sets the sun (or the moon), the sky's colour and whether
/// lamps and headlights are lit.
enum class TimeOfDay { Day, Morning, Dusk, Night };

/// What falls from the sky or hangs in the air: rain and snow fall as particles and make the
/// roads slippery, fog closes the view in.
enum class Weather { Clear, Rain, Snow, Fog };

/// A level's time of day and weather. The rules never read them; the vehicle may read `grip()`.
struct LevelSky {
  TimeOfDay time = TimeOfDay::Day;
  Weather weather = Weather::Clear;

  /// Tyre grip as a share of a dry road's, for the weather alone: the world's own grip (a snowy
  /// scene's) multiplies it.
  float grip() const;
};

/// The names level files write ("dusk", "rain").
const char* timeOfDayName(TimeOfDay time);
const char* weatherName(Weather weather);

}  // namespace fb
