// A player with only a keyboard: Tab puts the focus on a button a click would reach, the arrows
// move it the way they point while a panel is up, Enter presses it; the button in focus is drawn
// so (`state=focused`).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTest.h"
#include "app/WindowRun.h"

namespace fb {
namespace {

using test::quoted;

std::vector<std::string> focused(const std::string& output) {
  std::vector<std::string> names;
  for (const std::string& line : test::linesStartingWith(output, "ui button ")) {
    if (line.find(" state=focused") == std::string::npos) continue;
    std::size_t from = std::string("ui button ").size();
    names.push_back(line.substr(from, line.find(' ', from) - from));
  }
  return names;
}

TEST(WindowFocus, TheKeysMoveTheFocusOverThePausePanelAndEnterPressesIt) {
  test::TempDir dir;
  if (!test::windowOpens(dir.path(), test::offscreen()))
    GTEST_SKIP() << "SDL's offscreen video driver is not available";
  auto key = [](const char* at, const char* name) {
    return std::string(at) + " key-down " + name + "\n" + at + "5 key-up " + name + "\n";
  };
  test::RunResult r = test::farebox(
      "--windowed 1280x720 --mode 0 --level 0 --data-dir " + quoted(dir.path() / "data") +
          " --script " +
          quoted(dir.write("keys.txt", "1.2 click LetsGoButton\n1.5 click PauseButton\n" +
                                           key("1.8", "Tab") + "2.0 dump ui\n" +
                                           key("2.1", "Right") + "2.3 dump ui\n" +
                                           key("2.4", "Up") + "2.6 dump ui\n" +
                                           key("2.7", "Return") + "3.0 dump status\n3.1 quit\n")),
      test::offscreen());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(focused(r.output),
            (std::vector<std::string>{"ResumeButton", "PauseRestartButton", "ResumeButton"}))
      << r.output;
  EXPECT_EQ(test::linesStartingWith(r.output, "status "), std::vector<std::string>{"status InGame"})
      << "Enter pressed Resume";
}

}  // namespace
}  // namespace fb
