/*
 * Checks how script text becomes commands and how bad text is refused. Table rows go through
 * HeadlessRunner inside the test process, good text goes straight to Script::parse, and one bad
 * script goes to the farebox program to see its exit status. A script is judged whole before its
 * first line runs, so each refusal is checked twice: the message must name the path and line, and
 * no dump may have printed. Calls are parsed both with the table of game classes and without it,
 * because the table decides what type an argument gets.
 */
#include "script/Script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/AppTest.h"
#include "app/HeadlessRunner.h"
#include "script/GameClasses.h"

namespace fb {
namespace {

// Three lines come first (a comment, a blank line, a good line), so a bad line is line 4 or later.
constexpr const char* kStart = "# a demo\n\n0 dump status   # a comment after a line\n";

struct BadLine {
  const char* name;
  const char* lines;
  int line;
  // Compared as the text right after "path:line: ", so it has to begin where the message begins
  // but may stop before its end.
  const char* problem;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadLine's namespace;
// without it a failing row prints as raw bytes. PrintToString escapes line breaks, which keeps a
// row of several lines on one.
void PrintTo(const BadLine& b, std::ostream* os) {
  *os << b.name << ": " << ::testing::PrintToString(b.lines) << " gives line " << b.line << ": "
      << ::testing::PrintToString(b.problem);
}

class ScriptRejects : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptRejects, TheRunBeforeTheGameStartsNamingTheLine) {
  test::TempDir dir;
  RunOptions options;
  options.script = dir.write("script.txt", std::string(kStart) + GetParam().lines + "\n0 quit\n");
  std::ostringstream out;
  // Messages and dumps share this one stream, so the checks below can look for both what must be
  // there and what must not.
  EXPECT_EQ(HeadlessRunner(out).run(options), HeadlessRunner::kBadInput);
  std::string expected = "error: " + options.script->string() + ":" +
                         std::to_string(GetParam().line) + ": " + GetParam().problem;
  EXPECT_NE(out.str().find(expected), std::string::npos) << out.str();
  // kStart holds a good `dump status` due at time 0. Had lines been run while the rest was still
  // being read, its output would be here.
  EXPECT_EQ(out.str().find("status InGame"), std::string::npos) << "no line may have run";
}

// Each row's name becomes part of a test name, so it must be unique and made of letters, digits or
// underscores. Word counts in the messages leave out the time and the verb: `1 call A.b 1 2` gives
// 3. The out-of-range rows are well-formed numbers that do not fit: 3000000000 is above an int's
// 2147483647, and 1e40 is above a float's largest value, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptRejects,
    ::testing::Values(
        BadLine{"UnknownVerb", "1 jump", 4, "unknown verb 'jump'"},
        BadLine{"ClickWithoutName", "1 click", 4,
                "expected 'click NAME', got 0 words after 'click'"},
        BadLine{"DumpTwoWords", "1 dump bus now", 4,
                "expected 'dump "
                "prefs|bus|status|traffic|sounds|panels|quality|bridge|ads|fps|frames|ui|drive|"
                "NAME', got "
                "2 words"},
        BadLine{"QuitWithAWord", "1 quit now", 4, "expected 'quit', got 1 word after 'quit'"},
        BadLine{"SetPrefWithoutValue", "1 set-pref int coins", 4,
                "expected 'set-pref int|float|string KEY VALUE'"},
        BadLine{"CallWithTwoArguments", "1 call A.b 1 2", 4,
                "expected 'call CLASS.OPERATION [ARG]', got 3 words"},
        BadLine{"TimeWithoutVerb", "3", 4, "a time with no verb after it"},
        BadLine{"TimeNotANumber", "soon click Go", 4, "bad time 'soon'"},
        BadLine{"NegativeTime", "-1 quit", 4, "bad time '-1'"},
        BadLine{"InfiniteTime", "inf quit", 4, "bad time 'inf'"},
        BadLine{"TimeGoingBack", "2 dump status\n\n1 dump status", 6,
                "time 1 comes before the previous line's 2"},
        BadLine{"IntWithLetters", "1 set-pref int coins 12abc", 4, "bad int '12abc'"},
        BadLine{"IntOutOfRange", "1 set-pref int coins 3000000000", 4, "bad int '3000000000'"},
        BadLine{"FloatNotANumber", "1 set-pref float sfx loud", 4, "bad float 'loud'"},
        BadLine{"FloatOutOfRange", "1 set-pref float sfx 1e40", 4, "bad float '1e40'"},
        BadLine{"UnknownPrefType", "1 set-pref long coins 5", 4, "unknown pref type 'long'"},
        BadLine{"CallWithoutOperation", "1 call GameManager", 4,
                "expected CLASS.OPERATION after 'call'"},
        BadLine{"CallWithoutClass", "1 call .ChangeControls", 4,
                "expected CLASS.OPERATION after 'call'"},
        BadLine{"UnclosedQuote", "1 click \"Lets go", 4, "a quote is not closed"},
        BadLine{"DriveWithTwoWords", "1 drive 1 0", 4,
                "expected 'drive THROTTLE STEER BRAKE', got 2 words"},
        BadLine{"ThrottleNotANumber", "1 drive full 0 0", 4,
                "bad throttle 'full': expected a number from -1 to 1"},
        BadLine{"SteerOutOfRange", "1 drive 1 -1.5 0", 4,
                "bad steer '-1.5': expected a number from -1 to 1"},
        BadLine{"NegativeBrake", "1 drive 0 0 -1", 4,
                "bad brake '-1': expected a number from 0 to 1"},
        BadLine{"NanBrake", "1 drive 0 0 nan", 4, "bad brake 'nan': expected a number from 0 to 1"},
        BadLine{"CallIntWithAWord", "1 call MainMenuManager.OnclickBtn six", 4,
                "MainMenuManager.OnclickBtn takes an int, got 'six'"},
        BadLine{"CallIntWithAFraction", "1 call MainMenuManager.OnclickBtn 3.5", 4,
                "MainMenuManager.OnclickBtn takes an int, got '3.5'"},
        BadLine{"CallIntOutOfRange", "1 call MainMenuManager.OnclickBtn 3000000000", 4,
                "MainMenuManager.OnclickBtn takes an int, got '3000000000'"},
        BadLine{"CallIntWithAQuotedWord", "1 call MainMenuManager.OnclickBtn \"3\"", 4,
                "MainMenuManager.OnclickBtn takes an int, got '\"3\"'"},
        BadLine{"CallIntWithoutArgument", "1 call MainMenuManager.OnclickBtn", 4,
                "MainMenuManager.OnclickBtn takes an int, got no argument"},
        BadLine{"CallNoneWithAnArgument", "1 call GameManager.Pause 1", 4,
                "GameManager.Pause takes no argument, got '1'"},
        BadLine{"PickWithOneWord", "1 pick 160", 4, "expected 'pick X Y', got 1 word after 'pick'"},
        BadLine{"PickOffTheWindow", "1 pick -1 20", 4,
                "bad place '-1 20': expected window pixels, 0 or more"},
        BadLine{"ResizeToNothing", "1 resize 0 720", 4,
                "bad size '0 720': expected a width and a height in whole pixels, 1 to 16384"},
        BadLine{"ResizeByAFraction", "1 resize 1280.5 720", 4,
                "bad size '1280.5 720': expected a width and a height in whole pixels, 1 to 16384"},
        BadLine{"CallStringWithoutArgument", "1 call LoadingController.DisplayLoading", 4,
                "LoadingController.DisplayLoading takes a string, got no argument"}),
    [](const auto& test) { return std::string(test.param.name); });

// With the class table given to parse, the operation's own type decides how the word is read. For
// a name the table does not hold, the word's form decides: 3 becomes an int and fast becomes text,
// and parsing still succeeds.
TEST(Script, GivesACallTheArgumentItsOperationTakesAndLeavesUnknownNamesToTheRun) {
  std::string error;
  std::optional<Script> script = Script::parse(
      "0 call LoadingController.DisplayLoading 5\n"
      "0 call MainMenuManager.OnclickBtn -3\n"
      "0 call GameManager.Pause\n"
      "0 call GameManager.Fly 3\n"
      "0 call Nobody.Drive fast\n",
      "s.txt", error, &GameClasses::all());
  // Fatal, because the lines below dereference the optional; the size check after it guards the
  // indexing in the same way.
  ASSERT_TRUE(script) << error;
  const auto& c = script->commands();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].argument, OpArg(std::string("5"))) << "any word is text to a string";
  EXPECT_EQ(c[1].argument, OpArg(-3));
  // A default-built OpArg stands for a call without an argument.
  EXPECT_EQ(c[2].argument, OpArg());
  EXPECT_EQ(c[3].argument, OpArg(3)) << "an unknown operation is refused when the line runs";
  EXPECT_EQ(c[4].argument, OpArg(std::string("fast")));
}

TEST(Script, AWrongArgumentEndsTheProgramWithStatus2BeforeTheGameStarts) {
  test::TempDir dir;
  std::filesystem::path script =
      dir.write("script.txt", "0.1 dump status\n0.5 call MainMenuManager.OnclickBtn six\n");
  test::RunResult run = test::farebox("--headless --data-dir " + test::quoted(dir.path()) +
                                      " --script " + test::quoted(script));
  EXPECT_EQ(run.status, 2) << run.output;
  // Compares the full list, so there must be exactly one error line and its text must match to the
  // end, unlike the substring check in the table test.
  EXPECT_EQ(test::linesStartingWith(run.output, "error: "),
            std::vector<std::string>{"error: " + script.string() +
                                     ":2: MainMenuManager.OnclickBtn takes an int, got 'six'"})
      << run.output;
  EXPECT_EQ(run.output.find("status "), std::string::npos) << "no line may have run";
}

// No class table is passed, so a call's argument is typed by how it is written: a bare 7 is an
// int, a quoted "7" is text. A # inside quotes belongs to the word, while outside them it starts a
// comment.
TEST(Script, ReadsWordsTimesAndArgumentsAsWritten) {
  std::string error;
  std::optional<Script> script = Script::parse(
      "  0 set-pref string title \"Snow # 1 \\\"hard\\\"\"\n"
      "0 call GameManager.ChangeControls 7   # an int\n"
      "2.5 call A.b seven\n"
      "2.5 call A.b \"7\"\n"
      "3 dump \"bus\"\n"
      "3 dump bus\n"
      "4 drive -1 +0.5 1\n",
      "s.txt", error);
  ASSERT_TRUE(script) << error;
  const auto& c = script->commands();
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(c[0].line, 1);
  EXPECT_EQ(c[0].name, "title");
  // std::get throws if the variant holds another type, so this checks the type as well as the
  // value.
  EXPECT_EQ(std::get<std::string>(c[0].value), "Snow # 1 \"hard\"");
  EXPECT_EQ(c[1].name, "GameManager");
  EXPECT_EQ(c[1].operation, "ChangeControls");
  EXPECT_EQ(std::get<int>(c[1].argument), 7);
  // Two commands share the time 2.5: equal times are accepted, and only a step back is refused.
  EXPECT_DOUBLE_EQ(c[2].time, 2.5);
  EXPECT_EQ(std::get<std::string>(c[2].argument), "seven");
  EXPECT_EQ(std::get<std::string>(c[3].argument), "7") << "a quoted word stays text";
  EXPECT_EQ(c[4].verb, Verb::DumpObject) << "a quoted name is an object, even 'bus'";
  EXPECT_EQ(c[4].name, "bus");
  EXPECT_EQ(c[5].verb, Verb::DumpBus);
  EXPECT_EQ(c[6].verb, Verb::Drive);
  // The throttle and brake are at the ends of their ranges, which shows that the limits themselves
  // are allowed. Exact comparison works because -1, 0.5 and 1 have exact float values.
  EXPECT_EQ(c[6].drive.throttle, -1.0f);
  EXPECT_EQ(c[6].drive.steer, 0.5f);
  EXPECT_EQ(c[6].drive.brake, 1.0f);
}

}  // namespace
}  // namespace fb
