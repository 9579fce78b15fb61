// "Watch replay" on the level's end panels: the run just played, kept on the shelf, goes to the
// replay viewer in a window of the game's size while the game waits; a viewer that cannot start
// is a log line and the game goes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/AppTest.h"
#include "app/WindowRun.h"

namespace fb::test {
namespace {

class EndPanelReplay : public ::testing::Test {
 protected:
  RunResult play(const std::string& script, const std::filesystem::path& viewer) {
    return farebox("--windowed 568x320 --ads off --mode 0 --level 0 --data-dir " +
                       quoted(dir.path() / "data") + " --script " +
                       quoted(dir.write("script.txt", script)),
                   offscreen() + " FAREBOX_VIEWER=" + quoted(viewer));
  }
  static bool has(const RunResult& r, const std::string& text) {
    return r.output.find(text) != std::string::npos;
  }
  TempDir dir;
};

TEST_F(EndPanelReplay, TheEndPanelsShowTheRunJustPlayedInTheViewer) {
  if (!windowOpens(dir.path(), offscreen())) GTEST_SKIP() << "no offscreen video driver";
  // A stand-in viewer: it notes what it was asked to show, and closes a moment later.
  const std::filesystem::path asked = dir.path() / "asked.txt";
  const std::filesystem::path viewer =
      dir.write("viewer.sh", "#!/bin/sh\necho \"$@\" > " + quoted(asked) + "\nsleep 0.5\n");
  std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
  RunResult won = play(
      "1.2 click LetsGoButton\n2 call GameManager.DisplayGameWin\n2.3 click GetVehicleCloseButton\n"
      "2.6 dump ui\n2.7 click CompleteReplayButton\n2.8 dump ui\n2.9 quit\n",
      viewer);
  ASSERT_EQ(won.status, 0) << won.output;
  EXPECT_EQ(
      linesStartingWith(won.output, "ui button CompleteReplayButton \"Watch replay\" ").size(), 2u)
      << "the panel shows it before and after the viewer: " << won.output;
  const std::filesystem::path kept = dir.path() / "data" / "replays" / "0-0-last.fbr";
  std::ifstream in(asked);
  std::stringstream args;
  args << in.rdbuf();
  EXPECT_EQ(args.str(), "--windowed 568x320 --watch " + kept.string() + "\n");
  EXPECT_TRUE(has(won, "replay: watching " + kept.string()));
  // A file the viewer can play (the script's call that won the level is no player's input, so
  // the replay itself does not win it).
  RunResult replayed = farebox("--headless --replay " + quoted(kept));
  EXPECT_EQ(linesStartingWith(replayed.output, "error:").size(), 0u) << replayed.output;
  EXPECT_EQ(linesStartingWith(replayed.output, "result ").size(), 1u) << replayed.output;

  RunResult lost = play(
      "1.2 click LetsGoButton\n2 call GameManager.DisplayGameOver\n2.4 click FailedReplayButton\n"
      "2.6 dump ui\n2.7 quit\n",
      dir.path() / "no-such-viewer");
  ASSERT_EQ(lost.status, 0) << lost.output;
  EXPECT_TRUE(
      has(lost, "replay: the viewer " + (dir.path() / "no-such-viewer").string() + " cannot start"))
      << lost.output;
  EXPECT_EQ(linesStartingWith(lost.output, "ui button FailedReplayButton \"Watch replay\" ").size(),
            1u)
      << "the game goes on: " << lost.output;
}

}  // namespace
}  // namespace fb::test
