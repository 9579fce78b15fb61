// The app backend's dependency check at launch: what it logs, the one service, and a completion
// handler that runs on the SDK's worker and reaches nothing of the game.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "device/DeviceTest.h"
#include "device/FirebaseInitilization.h"
#include "host/GameEngine.h"
#include "sdk/backend/AppBackend.h"

namespace fb {
namespace {

void startService(Engine& engine, bool showDebugs) {
  engine.scenes().add("Splash", [showDebugs](World& w) {
    w.create("FirebaseInitilization").addComponent<FirebaseInitilization>().ShowDebugs = showDebugs;
  });
  engine.scenes().loadNow("Splash");
}

struct Outcome {
  const char* what;
  bool showDebugs;
  DependencyStatus status;
  const char* line;  // nullptr: nothing is logged
};

void PrintTo(const Outcome& o, std::ostream* os) {
  *os << o.what << ": " << toString(o.status) << (o.showDebugs ? ", debugs shown" : "") << ", logs "
      << ::testing::PrintToString(o.line);
}

class BackendCheck : public test::DeviceTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(BackendCheck, LogsAFailureAlwaysAndASuccessOnlyWhenAskedTo) {
  engine.service<AppBackend>().setDependencyStatus(GetParam().status);
  startService(engine, GetParam().showDebugs);
  const std::size_t before = engine.log().lines().size();
  frames(1);
  engine.service<AppBackend>().waitForChecks();
  frames(1);  // what the worker wrote joins the log at the next frame
  std::vector<std::string> added;
  for (std::size_t i = before; i < engine.log().lines().size(); ++i) {
    added.push_back(engine.log().lines()[i].text);
  }
  std::vector<std::string> expected;
  if (GetParam().line) expected.emplace_back(GetParam().line);
  EXPECT_EQ(added, expected);
  EXPECT_EQ(engine.service<AppBackend>().initialised(),
            GetParam().status == DependencyStatus::Available);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, BackendCheck,
    ::testing::Values(Outcome{"QuietSuccess", false, DependencyStatus::Available, nullptr},
                      Outcome{"ShownSuccess", true, DependencyStatus::Available,
                              "<color=green>Firebase Initialize</color>"},
                      Outcome{"QuietFailure", false, DependencyStatus::UnavailableMissing,
                              "Could not resolve all Firebase dependencies: UnavailableMissing"},
                      Outcome{"ShownFailure", true, DependencyStatus::UnavailableUpdating,
                              "Could not resolve all Firebase dependencies: UnavailableUpdating"}),
    [](const auto& test) { return std::string(test.param.what); });

class BackendService : public test::DeviceTest {};

TEST_F(BackendService, ASecondOneDestroysItsObjectAndChecksNothing) {
  engine.service<AppBackend>().setDependencyStatus(DependencyStatus::UnavailableOther);
  startService(engine, false);
  FirebaseInitilization* first = FirebaseInitilization::Instance();
  engine.scenes().add("Menu", [](World& w) {
    GameObject& copy = w.create("SecondBackend");
    copy.addComponent<FirebaseInitilization>();
  });
  frames(1);
  engine.scenes().load("Menu");
  frames(2);
  engine.service<AppBackend>().waitForChecks();
  frames(1);
  EXPECT_EQ(world().find("SecondBackend"), nullptr);
  EXPECT_EQ(FirebaseInitilization::Instance(), first);
  EXPECT_EQ(logged("Could not resolve all Firebase dependencies"), 1u) << "one check only";
}

// The check is held under way while the service, its scene and then the whole game go; the
// handler still ends cleanly (AddressSanitizer would catch a reach into what is gone), and the
// line it wrote still reaches the log before the game is over.
TEST(BackendCheckHandler, RunsAfterTheGameItCameFromIsGone) {
  std::vector<std::string> printed;
  {
    GameEngine engine;
    engine.log().setSink([&printed](const LogLine& line) { printed.push_back(line.text); });
    engine.service<AppBackend>().setDependencyStatus(DependencyStatus::UnavailableDisabled);
    engine.service<AppBackend>().holdChecks();
    startService(engine, false);
    engine.frame(test::kStep);
    engine.world().destroyNow(*engine.world().find("FirebaseInitilization"));
    for (int i = 0; i < 30; ++i) engine.frame(test::kStep);
    EXPECT_TRUE(printed.empty()) << "the check is still under way, and the game runs on";
  }
  EXPECT_EQ(printed, std::vector<std::string>{
                         "Could not resolve all Firebase dependencies: UnavailableDisabled"});
}

}  // namespace
}  // namespace fb
