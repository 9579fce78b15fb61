/*
 * Reads a level's time of day and weather by comparing the text with the names of the allowed
 * values. Both go through one template, which falls back to the first value of the list it is
 * given.
 */
#include "content/SkyReader.h"

#include "content/ContentReader.h"

namespace fb {

namespace {
template <class E, std::size_t N>
E named(ContentReader& in, const nlohmann::json& j, const char* field, const std::string& where,
        const E (&choices)[N], const char* (*nameOf)(E), const char* expected) {
  // The first choice is the default for an absent field as well as for an unknown name, so Day and
  // Clear must stay first in their arrays.
  const std::string name = in.text(j, field, where, nameOf(choices[0]), false);
  for (E choice : choices) {
    if (name == nameOf(choice)) return choice;
  }
  in.error(where, field, expected);
  return choices[0];
}
}  // namespace

LevelSky SkyReader::read(ContentReader& in, const nlohmann::json& j, const std::string& where) {
  static constexpr TimeOfDay kTimes[] = {TimeOfDay::Day, TimeOfDay::Morning, TimeOfDay::Dusk,
                                         TimeOfDay::Night};
  static constexpr Weather kWeathers[] = {Weather::Clear, Weather::Rain, Weather::Snow,
                                          Weather::Fog};
  LevelSky sky;
  sky.time = named(in, j, "time", where, kTimes, timeOfDayName,
                   "expected \"day\", \"morning\", \"dusk\" or \"night\"; day");
  sky.weather = named(in, j, "weather", where, kWeathers, weatherName,
                      "expected \"clear\", \"rain\", \"snow\" or \"fog\"; clear");
  return sky;
}

}  // namespace fb
