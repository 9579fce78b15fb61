/*
 * Plays short scripts through HeadlessRunner inside the test process and judges each run by its
 * exit code and the text it prints. One fixture owns the temporary folder and the output stream:
 * run writes the script, empties the stream and starts a new runner, and lines then picks the
 * printed lines by prefix. Two parameterized suites reuse that fixture, one for the ways a run
 * ends and one for script lines that stop it. A test has to read what it needs from one run before
 * it starts the next.
 */
#include "app/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppTest.h"

namespace fb {
namespace {

// Runs the game in this process on the given script, as `farebox --headless` would.
class HeadlessRun : public ::testing::Test {
 protected:
  // The options come in by value, so filling in the script path leaves the caller's copy
  // untouched.
  int run(const std::string& script, RunOptions options = {}) {
    options.script = dir.write("script.txt", script);
    // Without this a second run in the same test would also match the lines of the first.
    out.str("");
    return HeadlessRunner(out).run(options);
  }
  RunOptions city() const {
    RunOptions options;
    options.mode = 0;
    return options;
  }
  std::vector<std::string> lines(const std::string& prefix) const {
    return test::linesStartingWith(out.str(), prefix);
  }

  test::TempDir dir;
  std::ostringstream out;
};

TEST_F(HeadlessRun, LinesAtTimeZeroPrepareTheStoreBeforeTheFirstScene) {
  ASSERT_EQ(run("0 set-pref int coins 5\n0.01 dump GameCash\n0.01 dump prefs\n", city()), 0)
      << out.str();
  // The full dump line is compared, so the object's state, place and scale must match along with
  // the balance of 5.
  EXPECT_EQ(lines("object GameCash"),
            (std::vector<std::string>{"object GameCash active=1 pos=0.000,0.000,0.000 "
                                      "scale=1.000,1.000,1.000 text=\"5\""}));
  EXPECT_EQ(lines("pref coins"), (std::vector<std::string>{"pref coins int 5"}))
      << "a stored balance is never topped up to the first run's coins";
}

TEST_F(HeadlessRun, AButtonThatIsNotShownDoesNotReact) {
  // The start panel opens after the first frame; its button closes it.
  ASSERT_EQ(run("0.01 click LetsGoButton\n0.01 dump LevelStartPanel\n"
                "0.02 dump LevelStartPanel\n0.02 click LetsGoButton\n0.04 dump LevelStartPanel\n",
                city()),
            0)
      << out.str();
  // A script line runs at the first frame that reaches its time. At 60 frames a second 0.01 falls
  // to t=0.017, 0.02 to t=0.033 and 0.04 to t=0.050, so the three dumps show three successive
  // frames.
  EXPECT_EQ(lines("t=0.017 the button LetsGoButton did not react: it is inactive").size(), 1u)
      << out.str();
  std::vector<std::string> panel = lines("object LevelStartPanel");
  ASSERT_EQ(panel.size(), 3u);
  EXPECT_NE(panel[0].find("active=0"), std::string::npos);
  EXPECT_NE(panel[1].find("active=1"), std::string::npos) << "the ignored click closed nothing";
  EXPECT_NE(panel[2].find("active=0"), std::string::npos) << "a shown button reacts";
  // The second click runs at t=0.033, and a button that takes its click prints no complaint.
  EXPECT_EQ(lines("t=0.033 the button").size(), 0u);
}

// Two runs share one data folder and only the second one's dump is checked, so each value must
// have been written out and read back. The deleted key has to stay away, and the two spaces inside
// the title must survive.
TEST_F(HeadlessRun, KeepsEveryPrefTypeForTheNextRun) {
  RunOptions options;
  options.dataDir = dir.path() / "data";
  ASSERT_EQ(run("0 set-pref int level 7\n0 set-pref float sfx -1.25\n"
                "0 set-pref string title \"Snow  Run\"\n0 set-pref int gone 1\n"
                "0 delete-pref gone\n0 quit\n",
                options),
            0)
      << out.str();
  ASSERT_EQ(run("0 dump prefs\n0 quit\n", options), 0) << out.str();
  EXPECT_EQ(lines("pref "), (std::vector<std::string>{"pref level int 7", "pref sfx float -1.250",
                                                      "pref title string Snow  Run"}));
}

// A case of the suite below: seconds is the run's time limit, if it has one, dt the length of a
// frame in seconds, and end the complete closing line.
struct Ending {
  const char* what;
  std::optional<double> seconds;
  double dt;
  const char* script;  // nullptr: no script
  const char* end;
};

// GoogleTest finds this overload through the argument's namespace and describes a failing case
// with it, rather than with the raw bytes of the struct.
void PrintTo(const Ending& e, std::ostream* os) {
  *os << e.what << ": seconds " << ::testing::PrintToString(e.seconds) << ", dt " << e.dt
      << ", script " << ::testing::PrintToString(e.script) << ", " << e.end;
}

class HeadlessRunEnds : public HeadlessRun, public ::testing::WithParamInterface<Ending> {};

TEST_P(HeadlessRunEnds, WhenItShould) {
  RunOptions options = city();
  options.seconds = GetParam().seconds;
  options.dt = GetParam().dt;
  // A script with no commands ends the run at frame 0, and run always writes a script. The case
  // without one must therefore call the runner itself.
  if (GetParam().script) {
    ASSERT_EQ(run(GetParam().script, options), 0) << out.str();
  } else {
    ASSERT_EQ(HeadlessRunner(out).run(options), 0) << out.str();
  }
  EXPECT_EQ(lines("run ended"), std::vector<std::string>{GetParam().end});
  EXPECT_EQ(lines("status"), std::vector<std::string>{}) << "no line after the end runs";
}

// The frame counts follow from the times: at 1/60 s a frame, 1 s is 60 frames, 0.5 s is 30, and
// the 10 s of a run with neither limit nor script are 600.
INSTANTIATE_TEST_SUITE_P(
    Runs, HeadlessRunEnds,
    ::testing::Values(Ending{"at_quit", std::nullopt, 1.0 / 60, "1 quit\n1 dump status\n",
                             "run ended at t=1.000 s after 60 frames"},
                      Ending{"after_the_seconds", 0.5, 1.0 / 60, "0.6 dump status\n",
                             "run ended at t=0.500 s after 30 frames"},
                      Ending{"when_the_script_runs_out", std::nullopt, 1.0 / 60,
                             "# nothing but a comment\n", "run ended at t=0.000 s after 0 frames"},
                      Ending{"after_ten_seconds_unscripted", std::nullopt, 1.0 / 60, nullptr,
                             "run ended at t=10.000 s after 600 frames"},
                      // 0.7 s as a float is a hair short of 0.7: the line still runs after one
                      // frame, as a call the game delays by 0.7 s would.
                      Ending{"at_a_time_the_float_clock_falls_short_of", std::nullopt, 0.7,
                             "0.7 quit\n", "run ended at t=0.700 s after 1 frame"}),
    [](const auto& test) { return std::string(test.param.what); });

// A script line that cannot be carried out, with the problem expected after the script's path and
// line number.
struct BadName {
  const char* name;
  const char* line;
  const char* problem;
};

void PrintTo(const BadName& b, std::ostream* os) {
  *os << b.name << ": " << ::testing::PrintToString(b.line) << " gives "
      << ::testing::PrintToString(b.problem);
}

class HeadlessRunStopsAt : public HeadlessRun, public ::testing::WithParamInterface<BadName> {};

TEST_P(HeadlessRunStopsAt, ALineWhoseNameFindsNothing) {
  // The bad line is the second of three, hence the 2 in the expected error. The dump at 0.5 shows
  // that the run got as far as the bad line, and the one at 2 must leave nothing behind.
  EXPECT_EQ(run(std::string("0.5 dump status\n") + GetParam().line + "\n2 dump status\n", city()),
            HeadlessRunner::kBadInput);
  std::string expected =
      "error: " + (dir.path() / "script.txt").string() + ":2: " + GetParam().problem;
  EXPECT_EQ(lines("error: "), std::vector<std::string>{expected}) << out.str();
  EXPECT_EQ(lines("status InGame").size(), 1u) << "the lines after it do not run";
}

// ClickText and EnterText name an object that exists but cannot do what is asked, and
// CallOperationOfText a class that is known but lacks the operation. Their messages must differ
// from those for names that find nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, HeadlessRunStopsAt,
    ::testing::Values(
        BadName{"ClickNoSuchButton", "1 click NoSuchButton", "no object named 'NoSuchButton'"},
        BadName{"ClickText", "1 click LevelText", "'LevelText' has no button to click"},
        BadName{"DumpNoSuchPanel", "1 dump NoSuchPanel", "no object named 'NoSuchPanel'"},
        BadName{"HitNoSuchWall", "1 hit NoSuchWall", "no object named 'NoSuchWall'"},
        BadName{"EnterText", "1 enter LevelText", "'LevelText' is not a trigger volume"},
        BadName{"CallUnknownClass", "1 call Nobody.Drive", "unknown class 'Nobody'"},
        BadName{"CallUnknownOperation", "1 call GameManager.Fly",
                "class GameManager has no operation 'Fly'"},
        BadName{"CallOperationOfText", "1 call Text.Fly", "class Text has no operation 'Fly'"},
        BadName{"LoadUnknownScene", "1 load Moon",
                "unknown scene 'Moon'; the scenes are Splash, "
                "MainMenu, CityMode, OffRoadMode, SnowMode, "
                "ParkingMode"}),
    [](const auto& test) { return std::string(test.param.name); });

// No mode is given, so the starting scene comes from the script alone. The dump at 1 stands after
// the load of MainMenu yet still finds GameCash in the driving scene; by 1.02 a frame has ended
// and the menu is there.
TEST_F(HeadlessRun, LoadsAtTimeZeroInPlaceOfTheFirstSceneAndLaterAtTheFrameEnd) {
  ASSERT_EQ(run("0 set-pref int lastSelectedInventoryItem 1\n0 load SnowMode\n"
                "0.01 dump bus\n0.01 dump GameCash\n1 load MainMenu\n"
                "1 dump GameCash\n1.02 dump MainMenuCanvas\n"),
            0)
      << out.str();
  EXPECT_EQ(lines("starting in scene"), std::vector<std::string>{"starting in scene SnowMode"});
  EXPECT_EQ(lines("bus 1 ").size(), 1u) << "the chosen bus drives in the chosen scene";
  EXPECT_EQ(lines("object GameCash").size(), 2u) << "a later load waits for the frame's end";
  EXPECT_NE(out.str().find("object GameCash active=1 pos=0.000,0.000,0.000 "
                           "scale=1.000,1.000,1.000 text=\"460\""),
            std::string::npos)
      << "the services of a launch come first: " << out.str();
  EXPECT_EQ(lines("object MainMenuCanvas active=1").size(), 1u)
      << "the menu replaced the driving scene";
}

// The value of ` NAME=` in a dump line, as a number.
double field(const std::string& line, const std::string& name) {
  // The leading space keeps a short name from matching the tail of a longer one, and the 2 skips
  // that space and the equals sign. stod stops where the number does, so the rest of the line is
  // no trouble. A missing field gives -1, which fails the lower bounds and the zero check below.
  std::size_t at = line.find(" " + name + "=");
  return at == std::string::npos ? -1.0 : std::stod(line.substr(at + name.size() + 2));
}

// Controls stay as the last drive line set them: full throttle and a quarter turn from 0.5 to 3,
// then the brake alone until 6.
TEST_F(HeadlessRun, DriveLinesHoldTheControlsAndTheDumpShowsTheSpeed) {
  ASSERT_EQ(
      run("0.01 dump bus\n0.5 drive 1 0.25 0\n3 dump bus\n3 drive 0 0 1\n6 dump bus\n", city()), 0)
      << out.str();
  EXPECT_EQ(lines("t=0.500 drive 1 0.25 0").size(), 1u) << out.str();
  std::vector<std::string> bus = lines("bus 0 ");
  ASSERT_EQ(bus.size(), 3u) << out.str();
  // Twelve characters are the space, the word speed, the equals sign and 0.000.
  EXPECT_EQ(bus[0].substr(bus[0].size() - 12), " speed=0.000") << "last, at rest at the start";
  EXPECT_GT(field(bus[1], "speed"), 5.0) << "2.5 s of full throttle: " << bus[1];
  EXPECT_LT(field(bus[1], "speed"), 20.0) << "a bus pulling away";
  EXPECT_GT(field(bus[1], "yaw"), 1.0) << "turning right";
  EXPECT_LT(field(bus[1], "yaw"), 90.0);
  // The exact comparison works because the number is read back from printed text, where three
  // decimals have already rounded a tiny remainder to 0.
  EXPECT_EQ(field(bus[2], "speed"), 0.0) << "braked to a stop and held: " << bus[2];
}

// Lines at time 0 run before the first frame, so a dump of the bus there is bad input rather than
// an empty answer.
TEST_F(HeadlessRun, HasNoBusBeforeTheFirstFrame) {
  EXPECT_EQ(run("0 dump bus\n", city()), HeadlessRunner::kBadInput);
  EXPECT_EQ(lines("error: "),
            std::vector<std::string>{"error: " + (dir.path() / "script.txt").string() +
                                     ":1: there is no player's bus yet"});
}

}  // namespace
}  // namespace fb
