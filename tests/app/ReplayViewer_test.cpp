// The replay viewer's clock on a real recorded run, headless: its speeds share out the wall
// clock, a pause stops the run, a seek lands on the frame asked for, the end holds and plays again
// from the start, and a seek back then forward (its level loaded again, the bar and cameras built
// over it) reaches the very state a straight play does.

#include "app/ReplayViewer.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "app/AppTest.h"
#include "app/AutoplayDrive.h"
#include "app/AutoplayReport.h"
#include "app/ReplayBar.h"
#include "app/ReplayCameras.h"
#include "app/ReplayRun.h"
#include "content/GameContent.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "host/GameEngine.h"
#include "look/CameraView.h"
#include "progress/DataController.h"
#include "scenes/GameScenes.h"
#include "window/CameraRig.h"

namespace fb::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// City level 1's first 30 game seconds as the autopilot drove them, recorded once for the suite.
const ReplayFile& recorded() {
  static const std::optional<ReplayFile> file = [] {
    TempDir dir("replay-viewer");
    const std::filesystem::path path = dir.path() / "run.fbr";
    RunResult made =
        farebox("--autoplay --mode 0 --level 0 --level-seconds 30 --record " + quoted(path));
    EXPECT_EQ(made.status, 0) << made.output;
    std::string error;
    std::optional<ReplayFile> loaded = ReplayFile::load(path, error);
    EXPECT_TRUE(loaded) << error;
    return loaded;
  }();
  return *file;
}

// A fresh game watching the recording, as `--watch` starts it.
class Watched {
 public:
  Watched()
      : engine_(GameOptions{recorded().header.seed, std::nullopt, true, std::nullopt, {}}),
        report_(out_) {
    engine_.log().setSink([this](const LogLine& line) {
      if (line.level == LogLine::Level::Error) errors_ += line.text + "\n";
    });
    std::string error;
    options_ = ReplayRun::options(recorded().header, RunOptions{}, error).value();
    content_ = GameContent::load(GameContent::defaultDir(), engine_.log());
    GameScenes::registerAll(engine_, *content_);
    drive_.emplace(engine_, *content_, options_, report_);
    viewer_.emplace(engine_, *drive_, recorded());
    viewer_->restart();
  }
  ~Watched() { EXPECT_EQ(errors_, ""); }

  ReplayViewer& viewer() { return *viewer_; }
  Engine& engine() { return engine_; }
  // Watched for `seconds` of the wall clock, a window's frame at a time.
  void watch(double seconds) {
    for (double t = 0.0; t + 1e-9 < seconds; t += kFrame) viewer_->advance(kFrame);
  }
  // Where the player's bus stands, and how it is turned.
  std::pair<glm::vec3, glm::quat> bus() {
    GameObject* found = nullptr;
    engine_.world().visit([&found](GameObject& o) {
      const CameraView* view = o.getComponent<CameraView>();
      if (!found && view && view->mode == CameraView::Mode::Chase)
        found = CameraRig::followed(*view);
    });
    if (!found) return {};
    return {found->transform().position(), found->transform().rotation()};
  }

 private:
  std::optional<GameContent> content_;  // first: the engine's scenes read it to the end
  GameEngine engine_;
  std::ostringstream out_;
  AutoplayReport report_;
  RunOptions options_;
  std::optional<AutoplayDrive> drive_;
  std::optional<ReplayViewer> viewer_;
  std::string errors_;
};

// Each speed from the run's start again, its level loaded again in the one game.
TEST(ReplayViewer, EachSpeedPlaysItsShareOfTheWallClockAndAPauseStopsIt) {
  Watched watched;
  ReplayViewer& viewer = watched.viewer();
  for (std::size_t speed = 0; speed < ReplayViewer::kSpeeds.size(); ++speed) {
    if (speed > 0) viewer.restart();
    EXPECT_EQ(viewer.time(), 0.0);
    viewer.setSpeed(speed);
    watched.watch(2.0);
    const double expected = 2.0 * ReplayViewer::kSpeeds[speed];
    EXPECT_NEAR(viewer.time(), expected, kFrame + 1e-9) << "speed " << speed;
    EXPECT_EQ(viewer.frame(), static_cast<std::uint32_t>(std::lround(viewer.time() / kFrame)));
    viewer.togglePause();
    const double held = viewer.time();
    const double clock = watched.engine().clock().time();
    watched.watch(1.0);
    EXPECT_TRUE(viewer.paused());
    EXPECT_EQ(viewer.time(), held);
    EXPECT_EQ(watched.engine().clock().time(), clock) << "no engine frame runs while paused";
    viewer.togglePause();
    watched.watch(0.5);
    EXPECT_NEAR(viewer.time(), held + 0.5 * ReplayViewer::kSpeeds[speed], kFrame + 1e-9);
  }
}

TEST(ReplayViewer, SeeksLandOnTheFrameAskedForAndTheEndHolds) {
  Watched watched;
  ReplayViewer& viewer = watched.viewer();
  ASSERT_NEAR(viewer.length(), 30.0, 0.1);
  struct Case {
    double to;
    double lands;
  };
  // Forward, back, back past the start, forward in the middle of a frame.
  const Case cases[] = {{12.5, 12.5}, {4.0, 4.0}, {-10.0, 0.0}, {7.01, 7.0 + 1.0 / 60.0}};
  for (const Case& c : cases) {
    viewer.seek(c.to);
    EXPECT_NEAR(viewer.time(), c.lands, 1e-9) << "seek to " << c.to;
    EXPECT_EQ(viewer.frame(), static_cast<std::uint32_t>(std::lround(c.lands * 60.0)));
    EXPECT_FALSE(viewer.paused());
  }
  viewer.seekBy(-10.0);
  EXPECT_EQ(viewer.time(), 0.0);
  viewer.seekBy(1000.0);
  EXPECT_TRUE(viewer.ended());
  EXPECT_TRUE(viewer.paused());
  EXPECT_EQ(viewer.time(), viewer.length());
  watched.watch(1.0);
  EXPECT_EQ(viewer.time(), viewer.length()) << "the end holds on the last frame";
  viewer.togglePause();
  EXPECT_EQ(viewer.time(), 0.0) << "played again, it starts over";
  EXPECT_FALSE(viewer.paused());
  watched.watch(0.5);
  EXPECT_NEAR(viewer.time(), 0.5, kFrame + 1e-9);
}

TEST(ReplayViewer, ASeekBackThenForwardReachesTheStateOfAStraightPlay) {
  std::pair<glm::vec3, glm::quat> straight;
  int coins = 0;
  {
    Watched watched;
    watched.viewer().seek(20.0);  // from the start: every frame played in turn
    straight = watched.bus();
    coins = DataController::instance()->coins();
  }
  Watched watched;
  ReplayCameras cameras(watched.engine().world());
  ReplayBar bar(watched.engine().world(), watched.viewer(), cameras);
  cameras.next();
  for (double to : {25.0, 8.0, 20.0}) {
    watched.viewer().seek(to);
    bar.update(kFrame);
    cameras.update(kFrame);
  }
  EXPECT_EQ(watched.viewer().time(), 20.0);
  std::pair<glm::vec3, glm::quat> sought = watched.bus();
  EXPECT_NE(straight.first, glm::vec3(0.0f)) << "the bus is found";
  EXPECT_EQ(sought.first, straight.first);
  EXPECT_EQ(sought.second, straight.second);
  EXPECT_EQ(DataController::instance()->coins(), coins) << "the coins set again on the reload";
}

}  // namespace
}  // namespace fb::test
