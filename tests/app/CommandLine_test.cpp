/*
 * Checks how a list of arguments becomes a CommandLine, or the reason why it does not. Each test
 * hands the arguments straight to CommandLine::parse, so no program is started and no window
 * opens. A refused line gives no value and fills the error string; an accepted one gives the run
 * and window options, plus notes on flags that were repeated or have no effect. The two tables
 * compare these texts word for word, so a changed message has to be changed here too.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fb {
namespace {

// The numbers all differ (mode 2, level 5, bus 1, seed 42), so a value stored in the wrong field
// is noticed.
TEST(CommandLine, TakesEveryFlag) {
  std::string error;
  std::optional<CommandLine> line = CommandLine::parse(
      {"--headless", "--data-dir", "/tmp/fb", "--scene",   "MainMenu",  "--mode", "2",
       "--level",    "5",          "--bus",   "1",         "--seconds", "6.5",    "--dt",
       "0.02",       "--seed",     "42",      "--offline", "--script",  "s.txt"},
      error);
  // Has to be an ASSERT, because the lines after it dereference the optional, which is empty when
  // parsing fails.
  ASSERT_TRUE(line) << error;
  const RunOptions& o = line->options;
  EXPECT_TRUE(line->headless);
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/fb"));
  EXPECT_EQ(o.scene, "MainMenu");
  EXPECT_EQ(o.mode, 2);
  EXPECT_EQ(o.level, 5);
  EXPECT_EQ(o.bus, 1);
  EXPECT_EQ(o.seconds, 6.5);
  // 0.02 has no exact binary form, so the comparison allows a few units in the last place. 6.5
  // above is exact.
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.offline);
  EXPECT_EQ(o.script, std::filesystem::path("s.txt"));
}

TEST(CommandLine, LeavesWhatIsNotGivenToTheGame) {
  std::string error;
  std::optional<CommandLine> line = CommandLine::parse({}, error);
  ASSERT_TRUE(line) << error;
  EXPECT_FALSE(line->headless);
  // These are optionals, and what is tested is whether they hold a value, not which one. A mode of
  // 0 that was given would count as set, which keeps City apart from "not given".
  EXPECT_FALSE(line->options.mode || line->options.level || line->options.bus);
  EXPECT_FALSE(line->options.seconds || line->options.scene || line->options.script);
  EXPECT_DOUBLE_EQ(line->options.dt, 1.0 / 60.0);
  // Unlike the options above, this one is filled in when the flag is left out.
  EXPECT_TRUE(line->options.dataDir) << "the save always has a home";
}

TEST(CommandLine, TheWindowsPaceCanBeUncapped) {
  std::string error;
  std::optional<CommandLine> paced = CommandLine::parse({}, error);
  ASSERT_TRUE(paced) << error;
  EXPECT_TRUE(paced->window.vsync);
  EXPECT_EQ(paced->window.frameCap, 60);
  // The cap is given as 0 rather than left out, so the number must be passed on and not be taken
  // for a missing value that falls back to 60.
  std::optional<CommandLine> free = CommandLine::parse({"--no-vsync", "--fps-cap", "0"}, error);
  ASSERT_TRUE(free) << error;
  EXPECT_FALSE(free->window.vsync);
  EXPECT_EQ(free->window.frameCap, 0) << "no cap";
}

// Arguments that must be refused, with the bare reason. The "farebox: " in front and the usage
// after it belong to the program's output, not to this string.
struct BadFlags {
  const char* name;
  std::vector<std::string> args;
  const char* problem;
};

void PrintTo(const BadFlags& b, std::ostream* os) {
  *os << b.name << ": " << ::testing::PrintToString(b.args) << " gives "
      << ::testing::PrintToString(b.problem);
}

class CommandLineRejects : public ::testing::TestWithParam<BadFlags> {};

TEST_P(CommandLineRejects, WithTheReason) {
  std::string error;
  // An empty optional is the refusal. The error text is checked as well, so a line refused for
  // another reason does not pass.
  EXPECT_FALSE(CommandLine::parse(GetParam().args, error));
  EXPECT_EQ(error, GetParam().problem);
}

// Several rows sit on the edge of a range: mode 5 is the first above 4, and level 18 the first
// past Parking's 0 to 17. 1e-300 is above zero but below the smallest step of 0.0001, so a test
// for a positive number would let it in. "nan" compares false with everything, so a test for "less
// than 0" alone would accept it. The --content rows need the file system: the first path must not
// exist, while /dev/null exists but is no folder.
INSTANTIATE_TEST_SUITE_P(
    Flags, CommandLineRejects,
    ::testing::Values(
        BadFlags{"UnknownFlag", {"--bogus"}, "unknown argument '--bogus'"},
        BadFlags{"BareWord", {"level.txt"}, "unknown argument 'level.txt'"},
        BadFlags{"ModeWithoutValue", {"--headless", "--mode"}, "--mode needs a value"},
        BadFlags{"EmptyScene", {"--scene", ""}, "--scene needs a value"},
        BadFlags{"ModeNotANumber",
                 {"--mode", "snow"},
                 "bad --mode value 'snow': expected a game mode from 0 to 4"},
        BadFlags{"NegativeBus",
                 {"--bus", "-1"},
                 "bad --bus value '-1': expected a whole number, 0 or more"},
        BadFlags{"FractionalLevel",
                 {"--level", "1.5"},
                 "bad --level value '1.5': expected a whole number, 0 or more"},
        BadFlags{"NegativeSeed",
                 {"--seed", "-3"},
                 "bad --seed value '-3': expected a whole number, 0 or more"},
        BadFlags{"NegativeSeconds",
                 {"--seconds", "-1"},
                 "bad --seconds value '-1': expected seconds, 0 or more"},
        BadFlags{"NanSeconds",
                 {"--seconds", "nan"},
                 "bad --seconds value 'nan': expected seconds, 0 or more"},
        BadFlags{"EmptyDataDir", {"--data-dir", ""}, "--data-dir needs a value"},
        BadFlags{"ModeAboveFour",
                 {"--mode", "5"},
                 "bad --mode value '5': expected a game mode from 0 to 4"},
        BadFlags{
            "ZeroStep", {"--dt", "0"}, "bad --dt value '0': expected seconds, from 0.0001 to 1"},
        BadFlags{"TinyStep",
                 {"--dt", "1e-300"},
                 "bad --dt value '1e-300': expected seconds, from 0.0001 to 1"},
        BadFlags{"HugeStep",
                 {"--dt", "1e9"},
                 "bad --dt value '1e9': expected seconds, from 0.0001 to 1"},
        BadFlags{"StepOverASecond",
                 {"--dt", "1.5"},
                 "bad --dt value '1.5': expected seconds, from 0.0001 to 1"},
        BadFlags{"StepAsAFraction",
                 {"--dt", "1/60"},
                 "bad --dt value '1/60': expected seconds, from 0.0001 to 1"},
        BadFlags{"MissingContent",
                 {"--content", "/no/such/folder"},
                 "bad --content value '/no/such/folder': expected a folder"},
        BadFlags{"ContentNotAFolder",
                 {"--content", "/dev/null"},
                 "bad --content value '/dev/null': expected a folder"},
        BadFlags{"AutoplayLevel999OfCity",
                 {"--autoplay", "--mode", "0", "--level", "999"},
                 "--autoplay --mode 0 has levels 0 to 9: there is no level 999"},
        BadFlags{"AutoplayLevel18OfParking",
                 {"--autoplay", "--mode", "4", "--level", "18"},
                 "--autoplay --mode 4 has levels 0 to 17: there is no level 18"},
        BadFlags{"NegativeFpsCap",
                 {"--fps-cap", "-1"},
                 "bad --fps-cap value '-1': expected frames a second, 0 for none"},
        BadFlags{"FpsCapNotANumber",
                 {"--fps-cap", "fast"},
                 "bad --fps-cap value 'fast': expected frames a second, 0 for none"},
        BadFlags{"ZeroLevelSeconds",
                 {"--autoplay", "all", "--level-seconds", "0"},
                 "bad --level-seconds value '0': expected seconds, more than 0"},
        BadFlags{"InWindowWithoutAutoplay",
                 {"--in-window"},
                 "--open-world-seconds, --coins, --rounds, --level-seconds, --in-window and "
                 "--record need --autoplay"},
        BadFlags{"RecordWithoutAutoplay",
                 {"--record", "r.fbr"},
                 "--open-world-seconds, --coins, --rounds, --level-seconds, --in-window and "
                 "--record need --autoplay"},
        BadFlags{"RecordEveryLevel",
                 {"--autoplay", "all", "--record", "r.fbr"},
                 "--record records one level's headless run: not with 'all' or --in-window"},
        BadFlags{"ReplayWithAutoplay",
                 {"--replay", "r.fbr", "--autoplay", "--mode", "0"},
                 "--replay plays the recorded run: not with --autoplay or --script"},
        BadFlags{"WatchHeadless",
                 {"--watch", "r.fbr", "--headless"},
                 "--watch plays the recorded run in the window: not with --headless, "
                 "--autoplay or --replay"},
        BadFlags{"WatchWithAutoplay",
                 {"--watch", "r.fbr", "--autoplay", "--mode", "0"},
                 "--watch plays the recorded run in the window: not with --headless, "
                 "--autoplay or --replay"},
        BadFlags{"WatchWithReplay",
                 {"--replay", "r.fbr", "--watch", "r.fbr"},
                 "--watch plays the recorded run in the window: not with --headless, "
                 "--autoplay or --replay"},
        BadFlags{"InWindowAndHeadless",
                 {"--headless", "--autoplay", "all", "--in-window"},
                 "--in-window plays in the window: it cannot be --headless too"}),
    [](const auto& test) { return std::string(test.param.name); });

// Headless unless asked for the window, where the window's own flags then count.
TEST(CommandLine, AutoplaysInTheWindowWhenAsked) {
  std::string error;
  std::optional<CommandLine> headless = CommandLine::parse({"--autoplay", "all"}, error);
  ASSERT_TRUE(headless) << error;
  // No --headless was given: --autoplay alone brings it about.
  EXPECT_TRUE(headless->headless);
  EXPECT_FALSE(headless->options.autoplay->inWindow);
  EXPECT_FALSE(headless->options.autoplay->levelSeconds);
  std::optional<CommandLine> windowed =
      CommandLine::parse({"--windowed", "480x320", "--autoplay", "all", "--in-window",
                          "--level-seconds", "2.5", "--rounds", "2"},
                         error);
  ASSERT_TRUE(windowed) << error;
  EXPECT_FALSE(windowed->headless);
  // The message after << is evaluated only when the check fails, that is when notes has an entry,
  // so front() is never called on an empty list.
  EXPECT_TRUE(windowed->notes.empty()) << windowed->notes.front();
  const AutoplayOptions& autoplay = *windowed->options.autoplay;
  EXPECT_TRUE(autoplay.all);
  EXPECT_TRUE(autoplay.inWindow);
  EXPECT_EQ(autoplay.levelSeconds, 2.5);
  EXPECT_EQ(autoplay.rounds, 2);
  // The size from --windowed reaches the window options only because --in-window opens a window.
  // Without it the flag would be noted as ignored, as in the table at the end.
  EXPECT_EQ(windowed->window.width, 480);
}

// A replay is written where --record says, and kept in the data folder only when one is named:
// a test's autoplay leaves the player's folder alone. --replay plays headless, --watch in the
// window.
TEST(CommandLine, KeepsReplaysWhereAsked) {
  std::string error;
  std::optional<CommandLine> recorded = CommandLine::parse(
      {"--autoplay", "--mode", "1", "--record", "r.fbr", "--data-dir", "/tmp/fb"}, error);
  ASSERT_TRUE(recorded) << error;
  EXPECT_EQ(recorded->options.autoplay->record, std::filesystem::path("r.fbr"));
  // The shelf is the folder named by --data-dir and is independent of --record, which names a
  // single file.
  EXPECT_EQ(recorded->options.autoplay->shelf, std::filesystem::path("/tmp/fb"));
  std::optional<CommandLine> plain = CommandLine::parse({"--autoplay", "--mode", "1"}, error);
  ASSERT_TRUE(plain) << error;
  // Here options.dataDir would still get its default, but the shelf must stay empty, so the folder
  // has to have been named on the line itself.
  EXPECT_FALSE(plain->options.autoplay->shelf);
  std::optional<CommandLine> replay = CommandLine::parse({"--replay", "r.fbr"}, error);
  ASSERT_TRUE(replay) << error;
  // As with --autoplay, the flag itself switches the window off; --watch below leaves it on.
  EXPECT_TRUE(replay->headless);
  EXPECT_EQ(replay->options.replay, std::filesystem::path("r.fbr"));
  std::optional<CommandLine> watch =
      CommandLine::parse({"--windowed", "640x360", "--watch", "r.fbr"}, error);
  ASSERT_TRUE(watch) << error;
  EXPECT_FALSE(watch->headless);
  EXPECT_EQ(watch->options.watch, std::filesystem::path("r.fbr"));
}

TEST(CommandLine, NotesNothingOnALineTakenAsGiven) {
  std::string error;
  // Level 40 passes without a word in mode 3, while modes 0 and 4 refuse a level past their last
  // in the table above.
  std::optional<CommandLine> line =
      CommandLine::parse({"--autoplay", "--mode", "3", "--level", "40", "--seed", "2"}, error);
  ASSERT_TRUE(line) << error;
  EXPECT_TRUE(line->notes.empty()) << line->notes.front();
}

// Arguments that are accepted, with the complete list of notes in the order they are given.
struct NotedFlags {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> notes;
};

void PrintTo(const NotedFlags& n, std::ostream* os) {
  *os << n.name << ": " << ::testing::PrintToString(n.args) << " notes "
      << ::testing::PrintToString(n.notes);
}

class CommandLineNotes : public ::testing::TestWithParam<NotedFlags> {};

TEST_P(CommandLineNotes, WhatItTakesInstead) {
  std::string error;
  std::optional<CommandLine> line = CommandLine::parse(GetParam().args, error);
  // A note is no refusal: the line must still parse, and only then is there a list to compare.
  ASSERT_TRUE(line) << error;
  EXPECT_EQ(line->notes, GetParam().notes);
}

// Each repeat of a valued flag adds a note with the value that now holds, so three --level flags
// give two notes, for '2' and '3'. The repeated --autoplay gives one. The notes on window flags do
// not follow the line: --windowed is given last but noted first. In the last row --autoplay all
// runs headless by itself, so --fullscreen is ignored without any --headless.
INSTANTIATE_TEST_SUITE_P(
    Flags, CommandLineNotes,
    ::testing::Values(
        NotedFlags{"LevelThreeTimes",
                   {"--level", "1", "--level", "2", "--level", "3"},
                   {"--level is given more than once: the last value, '2', is used",
                    "--level is given more than once: the last value, '3', is used"}},
        NotedFlags{"AutoplayTwice",
                   {"--autoplay", "--mode", "1", "--autoplay", "all"},
                   {"--autoplay is given more than once: it is taken once, as --autoplay all"}},
        NotedFlags{
            "WindowFlagsHeadless",
            {"--headless", "--fullscreen", "--no-vsync", "--windowed", "800x600"},
            {"--windowed is ignored: no window opens", "--fullscreen is ignored: no window opens",
             "--no-vsync is ignored: no window opens"}},
        NotedFlags{"AutoplayAllWithFullscreenAndSeconds",
                   {"--autoplay", "all", "--fullscreen", "--seconds", "5"},
                   {"--fullscreen is ignored: no window opens",
                    "--seconds is ignored: --autoplay plays each level to its end (lost after 900 "
                    "game seconds) and the open world for --open-world-seconds"}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace fb
