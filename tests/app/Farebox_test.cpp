/*
 * Runs the program from outside with flags and often a timed script, then judges it by its exit
 * status and the text it prints. Dump commands in the script print the game's state as lines of
 * name=value pairs, which the helpers cut into lists, so one comparison checks values, order and
 * count. The expected spawn is read from the level content rather than written here, so moving it
 * in the level file needs no change to the test. Two parameter tables cover the command line:
 * refused input must end with status 2, while a flag that is merely noted must still end with
 * status 0.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/AppTest.h"
#include "content/GameContent.h"
#include "engine/Log.h"

namespace fb {
namespace {

// These run the real `farebox` program, as `make play` and a player's shell would.
using test::farebox;
using test::quoted;
using Result = test::RunResult;

// Formats a number with the three decimals the dump lines use, so 0.7 becomes "0.700" and
// positions can be compared as text.
std::string three(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

// The spawn point of Snow level 6 (index 5), as the level file gives it.
Placement snowLevelSixSpawn() {
  // The content is a local that dies on return; the spawn is returned by value, so it outlives it.
  Log quiet;
  GameContent content = GameContent::load(GameContent::defaultDir(), quiet);
  const DrivingSceneSpec* snow = content.drivingScene("SnowMode");
  // A missing SnowMode scene gives an empty list here, so the loop is skipped and the failure
  // below is reported instead of a null pointer being followed.
  for (const ModeSpec& mode : snow ? snow->modes : std::vector<ModeSpec>{}) {
    if (mode.mode == 2 && mode.levels.size() > 5) return mode.levels[5].spawn;
  }
  // ADD_FAILURE records the failure without returning, which a function with a return value needs;
  // the caller goes on with a default Placement.
  ADD_FAILURE() << "SnowMode.json has no level 6 for mode 2";
  return {};
}

// The value of ` NAME=` in every line of `output` that starts with `prefix`.
std::vector<std::string> fields(const std::string& output, const std::string& prefix,
                                const std::string& name) {
  // For "bus 1 active=1" and the name "active", the match is at 5, the value starts at 5 + 6 + 2 =
  // 13 and ends before the next space, giving "1". A line without the field adds an empty string,
  // so the result keeps one entry for each matching line. A value containing a space is cut at
  // that space.
  std::vector<std::string> values;
  for (const std::string& line : test::linesStartingWith(output, prefix)) {
    std::size_t at = line.find(" " + name + "=");
    std::size_t start = at == std::string::npos ? line.size() : at + name.size() + 2;
    // For the last value on a line find returns npos, and substr then stops at the end of the
    // line.
    values.push_back(line.substr(start, line.find(' ', start) - start));
  }
  return values;
}

class Farebox : public ::testing::Test {
 protected:
  // Always passes a script; tests that need none call farebox directly.
  Result play(const std::string& flags, const std::string& script) {
    return farebox("--headless --data-dir " + quoted(dir.path() / "data") + " " + flags +
                   " --script " + quoted(dir.write("script.txt", script)));
  }
  test::TempDir dir;
};

TEST_F(Farebox, StartsTheChosenSnowLevelAsTheMenuWould) {
  // Lines with the same time rely on running in the order written: at 5.2 the button is dumped,
  // clicked and dumped again, to catch its sprite before and after the press. The dumps at 0.01
  // and 0.02, and at 4.9 and 5.1, stand on either side of a change.
  Result r = play("--mode 2 --level 5 --bus 1 --seconds 6",
                  "0.01 dump bus\n0.01 dump LevelStartPanel\n0.01 dump status\n"
                  "0.02 dump LevelStartPanel\n0.02 dump LevelText\n"
                  "4.9 dump TrafficControl\n5.1 dump TrafficControl\n"
                  "5.15 click LetsGoButton\n5.2 dump ControlChangeButton\n"
                  "5.2 click ControlChangeButton\n5.2 dump ControlChangeButton\n"
                  "5.3 click ControlChangeButton\n5.3 dump ControlChangeButton\n"
                  "5.4 click ControlChangeButton\n5.4 dump ControlChangeButton\n"
                  "7 dump status\n");
  ASSERT_EQ(r.status, 0) << r.output;

  Placement spawn = snowLevelSixSpawn();
  using Values = std::vector<std::string>;
  std::string at =
      three(spawn.position.x) + "," + three(spawn.position.y) + "," + three(spawn.position.z);
  EXPECT_EQ(fields(r.output, "bus 1 ", "active"), Values{"1"}) << r.output;
  EXPECT_EQ(fields(r.output, "bus 1 ", "pos"), Values{at});
  EXPECT_EQ(fields(r.output, "bus 1 ", "yaw"), Values{three(spawn.yaw)});
  EXPECT_EQ(fields(r.output, "bus 1 ", "scale"), Values{"0.700,0.700,0.700"})
      << "Snow level 6 shrinks the bus";
  EXPECT_EQ(test::linesStartingWith(r.output, "status "), Values{"status InGame"})
      << "a line past --seconds does not run";
  // Searched as a whole line because fields() would cut the text at the space in "Level 6".
  EXPECT_NE(r.output.find("object LevelText active=1 pos=0.000,0.000,0.000 "
                          "scale=1.000,1.000,1.000 text=\"Level 6\"\n"),
            std::string::npos);

  EXPECT_EQ(fields(r.output, "object LevelStartPanel ", "active"), (Values{"0", "1"}))
      << "the start panel opens one frame after the level starts";
  EXPECT_EQ(fields(r.output, "object TrafficControl ", "active"), (Values{"0", "1"}))
      << "the traffic starts at 5 s";
  // Four dumps around three clicks: with three schemes, the third click must bring back the first
  // sprite.
  EXPECT_EQ(
      fields(r.output, "object ControlChangeButton ", "sprite"),
      (Values{"ControlTouchButtons", "ControlSteeringWheel", "ControlGyro", "ControlTouchButtons"}))
      << "each press moves to the next control scheme and back round";
}

TEST_F(Farebox, GivesAFirstLaunchItsStartingCoins) {
  Result r = play("", "0.01 dump prefs\n0.01 quit\n");
  ASSERT_EQ(r.status, 0) << r.output;
  // The temporary data folder starts empty, which is what makes this a first launch.
  EXPECT_EQ(test::linesStartingWith(r.output, "pref coins "),
            std::vector<std::string>{"pref coins int 460"})
      << r.output;
}

TEST_F(Farebox, PlaysTheDemoScriptCleanly) {
  Result r = farebox("--headless --data-dir " + quoted(dir.path()) + " --script " +
                     quoted(std::filesystem::path(FAREBOX_SOURCE_DIR) / "data/scripts/demo.txt"));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(test::linesStartingWith(r.output, "error: "), std::vector<std::string>{}) << r.output;
  EXPECT_EQ(test::linesStartingWith(r.output, "bus 0 ").size(), 1u) << r.output;
  // These counts follow the dump commands in demo.txt, so adding or removing one there means
  // changing them here.
  EXPECT_EQ(test::linesStartingWith(r.output, "object ControlChangeButton ").size(), 4u);
}

TEST_F(Farebox, WithoutADisplaySaysSoAndRunsHeadless) {
  // The second argument goes in front of the program on the command line; env -u removes the
  // display variables for this run and leaves the test process alone.
  Result r = farebox("--data-dir " + quoted(dir.path()) + " --seconds 0.1",
                     "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("no display ($DISPLAY and $WAYLAND_DISPLAY are empty)"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("running headless"), std::string::npos) << r.output;
  // Six frames in 0.1 s means steps of 1/60 s, so a different default step would change this line.
  EXPECT_NE(r.output.find("run ended at t=0.100 s after 6 frames"), std::string::npos);
}

struct BadInput {
  // Becomes part of the test's name, so it must be unique in the table and use just letters,
  // digits and underscores.
  const char* what;
  const char* flags;
  const char* script;  // nullptr: no script
  const char* says;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadInput. PrintToString copes with a null script, where streaming a null char pointer would be
// undefined.
void PrintTo(const BadInput& b, std::ostream* os) {
  *os << b.what << ": " << b.flags << ", script " << ::testing::PrintToString(b.script) << " says "
      << ::testing::PrintToString(b.says);
}

// Takes the parameter through WithParamInterface because Farebox already derives from
// ::testing::Test; TestWithParam would bring in a second Test base.
class FareboxRefuses : public Farebox, public ::testing::WithParamInterface<BadInput> {};

TEST_P(FareboxRefuses, WithAClearLineAndStatusTwo) {
  std::string args =
      "--headless --data-dir " + quoted(dir.path() / "data") + " " + GetParam().flags;
  // Without a script the flag is left out altogether, so the row's own flags are the sole cause of
  // the refusal.
  if (GetParam().script) args += " --script " + quoted(dir.write("script.txt", GetParam().script));
  Result r = farebox(args);
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find(GetParam().says), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, FareboxRefuses,
    ::testing::Values(
        BadInput{"unknown_scene", "--scene Moon", nullptr,
                 "error: unknown scene 'Moon'; the scenes are Splash, MainMenu, CityMode"},
        BadInput{"unknown_flag", "--fast", nullptr, "farebox: unknown argument '--fast'\nusage: "},
        BadInput{"bad_number", "--seconds soon", nullptr, "bad --seconds value 'soon'"},
        BadInput{"step_of_hours", "--dt 1e9", nullptr,
                 "bad --dt value '1e9': expected seconds, from 0.0001 to 1"},
        BadInput{"autoplay_of_no_level", "--autoplay --mode 0 --level 999", nullptr,
                 "farebox: --autoplay --mode 0 has levels 0 to 9: there is no level 999"},
        BadInput{"missing_script", "--script /nonexistent/demo.txt", nullptr,
                 "error: cannot read the script /nonexistent/demo.txt"},
        BadInput{"bad_script_line", "--mode 0", "0.5 dump status\n1 drive fast 0 0\n",
                 "script.txt:2: bad throttle 'fast': expected a number from -1 to 1"}),
    [](const auto& test) { return std::string(test.param.what); });

// A flag the run does not take as given says so before the run, and the run goes on.
struct Noted {
  const char* what;
  const char* flags;
  // Given without the leading "farebox: ", which the test adds before searching.
  const char* says;
};

void PrintTo(const Noted& n, std::ostream* os) {
  *os << n.what << ": " << n.flags << " says " << ::testing::PrintToString(n.says);
}

class FareboxNotes : public Farebox, public ::testing::WithParamInterface<Noted> {};

TEST_P(FareboxNotes, WhatItTakesAndRunsOn) {
  Result r =
      farebox("--headless --data-dir " + quoted(dir.path() / "data") + " " + GetParam().flags);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find(std::string("farebox: ") + GetParam().says), std::string::npos)
      << r.output;
}

// Each row bounds its own run, since status 0 is expected after the game has really run: 0.1 s for
// most, and one second of open world for the autoplay row, whose --seconds 5 is the ignored flag.
INSTANTIATE_TEST_SUITE_P(
    Lines, FareboxNotes,
    ::testing::Values(
        Noted{"seed_twice", "--seconds 0.1 --seed 3 --seed 7",
              "--seed is given more than once: the last value, '7', is used"},
        Noted{"switch_twice", "--seconds 0.1 --offline --offline",
              "--offline is given more than once: it is taken once"},
        Noted{"windowed_headless", "--seconds 0.1 --windowed 800x600",
              "--windowed is ignored: no window opens"},
        Noted{"fullscreen_headless", "--seconds 0.1 --fullscreen",
              "--fullscreen is ignored: no window opens"},
        Noted{"seconds_with_autoplay", "--autoplay --mode 3 --open-world-seconds 1 --seconds 5",
              "--seconds is ignored: --autoplay plays each level to its end (lost after 900 game "
              "seconds) and the open world for --open-world-seconds"}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace fb
