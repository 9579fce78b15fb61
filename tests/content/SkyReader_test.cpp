#include "content/SkyReader.h"

#include <gtest/gtest.h>

#include "content/ContentReader.h"
#include "engine/Log.h"

namespace fb {
namespace {

struct Case {
  const char* json;
  TimeOfDay time;
  Weather weather;
  const char* error;  // the one error line's words, or none
};

// Each name a level file may write reads as its own; missing is a clear day; a bad one is a line
// naming the level and the field, and a clear day's value in its place.
TEST(SkyReader, ReadsEachNameAndFallsBackToAClearDay) {
  const Case cases[] = {
      {R"({})", TimeOfDay::Day, Weather::Clear, nullptr},
      {R"({"time": "day", "weather": "clear"})", TimeOfDay::Day, Weather::Clear, nullptr},
      {R"({"time": "morning", "weather": "fog"})", TimeOfDay::Morning, Weather::Fog, nullptr},
      {R"({"time": "dusk", "weather": "rain"})", TimeOfDay::Dusk, Weather::Rain, nullptr},
      {R"({"time": "night", "weather": "snow"})", TimeOfDay::Night, Weather::Snow, nullptr},
      {R"({"time": "Night"})", TimeOfDay::Day, Weather::Clear,
       "CityMode.json: level 3: field 'time': expected \"day\", \"morning\", \"dusk\" or "
       "\"night\"; day"},
      {R"({"time": 23, "weather": "rain"})", TimeOfDay::Day, Weather::Rain,
       "level 3: field 'time': expected a text"},
      {R"({"time": "dusk", "weather": "hail"})", TimeOfDay::Dusk, Weather::Clear,
       "level 3: field 'weather': expected \"clear\", \"rain\", \"snow\" or \"fog\"; clear"},
      {R"({"weather": ""})", TimeOfDay::Day, Weather::Clear, "field 'weather': expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Log log;
    ContentReader in(log, "CityMode.json");
    LevelSky sky = SkyReader::read(in, nlohmann::json::parse(c.json), "level 3");
    EXPECT_EQ(sky.time, c.time);
    EXPECT_EQ(sky.weather, c.weather);
    if (!c.error) {
      EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
      continue;
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().text.find(c.error), std::string::npos)
        << "wanted: " << c.error << "\ngot: " << log.lines().front().text;
  }
}

// Rain and snow make the road slippery, a little; fog and a clear sky leave it dry.
TEST(SkyReader, WetWeatherLowersTheGripALittle) {
  const auto grip = [](Weather w) { return LevelSky{TimeOfDay::Night, w}.grip(); };
  EXPECT_FLOAT_EQ(grip(Weather::Clear), 1.0f);
  EXPECT_FLOAT_EQ(grip(Weather::Fog), 1.0f);
  EXPECT_LT(grip(Weather::Rain), 1.0f);
  EXPECT_GT(grip(Weather::Rain), 0.7f);
  EXPECT_LT(grip(Weather::Snow), grip(Weather::Rain));
  EXPECT_GT(grip(Weather::Snow), 0.6f);
}

}  // namespace
}  // namespace fb
