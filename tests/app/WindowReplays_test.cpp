// A level played as the window plays it, after a while in the menus and in frames of one, two
// and three fixed steps, is recorded from its load to its complete panel and kept on the shelf;
// the recording plays again the same in a fresh game.

#include "app/WindowReplays.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "app/AppTest.h"
#include "app/AutoplayDrive.h"
#include "app/AutoplayReport.h"
#include "app/AutoplayRunner.h"
#include "app/ReplayRun.h"
#include "app/RunOptions.h"
#include "content/GameContent.h"
#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "scenes/GameScenes.h"

namespace fb::test {
namespace {

constexpr int kSteps[] = {1, 2, 1, 3, 1, 1};

// The autopilot plays `level` of City in a game that first sat in its menus.
AutoplayResult playedInTheWindowsWay(const RunOptions& options, int level,
                                     const std::filesystem::path& shelf) {
  std::optional<GameContent> content;
  GameEngine engine(GameOptions{options.seed, std::nullopt, true, std::nullopt, {}});
  content = GameContent::load(GameContent::defaultDir(), engine.log());
  GameScenes::registerAll(engine, *content);
  std::ostringstream out;
  AutoplayReport report(out);
  AutoplayDrive drive(engine, *content, options, report);
  WindowReplays replays(engine, ReplayRun::base(options), shelf);
  std::size_t frame = 0;
  const auto windowFrame = [&] {
    const int steps = kSteps[frame++ % std::size(kSteps)];
    replays.beforeFrame(steps);
    engine.frame(steps * Engine::kFixedStep);
    replays.afterFrame();
    return true;
  };
  engine.scenes().loadNow("Splash");
  for (int i = 0; i < 600; ++i) windowFrame();  // the splash, then the main menu
  return drive.play(0, level, windowFrame);
}

TEST(WindowReplays, ALevelPlayedAfterTheMenusPlaysAgainTheSameInAFreshGame) {
  TempDir dir("window-replays");
  RunOptions options;
  options.seed = 7;
  options.autoplay.emplace();
  const AutoplayResult played = playedInTheWindowsWay(options, 1, dir.path() / "replays");
  ASSERT_TRUE(played.won) << played.reason;

  RunOptions again;
  again.replay = dir.path() / "replays" / "0-1-last.fbr";
  std::ostringstream out;
  AutoplayRunner runner(out);
  EXPECT_EQ(runner.run(again), 0) << out.str();
  const std::vector<std::string> results = linesStartingWith(out.str(), "result ");
  ASSERT_EQ(results.size(), 1u) << out.str();
  const std::string& line = results.front();
  EXPECT_NE(line.find("result won mode=0 level=1 "), std::string::npos) << line;
  EXPECT_NE(line.find(" crashes=" + std::to_string(played.crashes) + " "), std::string::npos)
      << line;
  EXPECT_NE(line.find(" coins=" + std::to_string(played.coins) + " "), std::string::npos) << line;
  EXPECT_NE(line.find(" stars=" + std::to_string(played.stars)), std::string::npos) << line;
  // The recording ends on the frame that showed the complete panel; the autopilot's time counts
  // the one frame it drives on before it sees it.
  const double replayed = std::stod(line.substr(line.find(" time=") + 6));
  EXPECT_NEAR(replayed, played.time, 3.0 * Engine::kFixedStep + 1e-6);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "replays" / "0-1-best.fbr"));
}

}  // namespace
}  // namespace fb::test
