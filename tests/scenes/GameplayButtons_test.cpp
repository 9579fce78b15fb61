// The buttons of a driving scene's panels, pressed as a player would.

#include <gtest/gtest.h>

#include "physics/RigidBody.h"
#include "play/GameManager.h"
#include "progress/DataController.h"
#include "support/GameFixture.h"
#include "ui/Button.h"

namespace fb {
namespace {

enum class Outcome {
  Paused,      // the pause panel is up and the play state is Pause
  Resumed,     // back in play
  Declined,    // the offer closes and a frozen bus is released
  Closed,      // the pop-up closes
  Loading,     // the loading screen comes up for the next scene
  AsksForAnAd  // bound; the offer stays up while the rewarded ad plays
};

struct Press {
  const char* button;
  const char* shown;  // the panel or pop-up the button sits on, shown first
  Outcome outcome;
};

void PrintTo(const Press& p, std::ostream* os) {
  constexpr const char* kOutcomes[] = {"Paused", "Resumed", "Declined",
                                       "Closed", "Loading", "AsksForAnAd"};
  *os << p.button << " on " << p.shown << ": " << kOutcomes[static_cast<int>(p.outcome)];
}

class GameplayButtons : public test::GameFixture, public ::testing::WithParamInterface<Press> {};

TEST_P(GameplayButtons, ReachTheLevelController) {
  const Press p = GetParam();
  start(0, 0, 0);
  frames(2);
  GameManager& gm = *GameManager::Instance();
  object(p.shown).setActive(true);
  RigidBody& body = *bus().getComponent<RigidBody>();
  body.isKinematic = true;
  if (p.outcome == Outcome::Resumed) gm.Pause();
  // Short of coins with no video loaded yet, the toll's video button would let the bus through.
  if (p.outcome == Outcome::AsksForAnAd) DataController::instance()->AddCoins(1000);
  Button& button = *object(p.button).getComponent<Button>();
  ASSERT_TRUE(button.press()) << p.button << " is not pressable";
  switch (p.outcome) {
    case Outcome::Paused:
      EXPECT_EQ(GameManager::gameStatus(), GameStatus::Pause);
      EXPECT_TRUE(active("PausePanel"));
      break;
    case Outcome::Resumed:
      EXPECT_EQ(GameManager::gameStatus(), GameStatus::InGame);
      EXPECT_FALSE(active("PausePanel"));
      break;
    case Outcome::Declined:
      EXPECT_FALSE(active(p.shown));
      EXPECT_FALSE(body.isKinematic);
      break;
    case Outcome::Closed:
      EXPECT_FALSE(active(p.shown));
      break;
    case Outcome::Loading:
      EXPECT_TRUE(active("LoadingPanel"));
      break;
    case Outcome::AsksForAnAd:
      EXPECT_EQ(button.onClick.size(), 1u) << "bound to its operation";
      EXPECT_TRUE(active(p.shown));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, GameplayButtons,
    ::testing::Values(Press{"PauseButton", "HUD", Outcome::Paused},
                      Press{"ResumeButton", "PausePanel", Outcome::Resumed},
                      Press{"PauseHomeButton", "PausePanel", Outcome::Loading},
                      Press{"PauseRestartButton", "PausePanel", Outcome::Loading},
                      Press{"CompleteHomeButton", "LevelCompletePanel", Outcome::Loading},
                      Press{"NextButton", "LevelCompletePanel", Outcome::Loading},
                      Press{"FailedHomeButton", "LevelFailedPanel", Outcome::Loading},
                      Press{"FailedRestartButton", "LevelFailedPanel", Outcome::Loading},
                      Press{"TollCrossButton", "TollPanel", Outcome::Declined},
                      Press{"ServiceCrossButton", "ServicePanel", Outcome::Declined},
                      Press{"RepairCrossButton", "RepairPanel", Outcome::Declined},
                      Press{"GetVehicleCloseButton", "GetVehiclePopUp", Outcome::Closed},
                      Press{"TollVideoAdButton", "TollPanel", Outcome::AsksForAnAd},
                      Press{"ServiceVideoAdButton", "ServicePanel", Outcome::AsksForAnAd},
                      Press{"RepairVideoAdButton", "RepairPanel", Outcome::AsksForAnAd},
                      Press{"RestartVideoAdButton", "CheckpointRestartPanel", Outcome::AsksForAnAd},
                      Press{"FreeCoinsButton", "LevelCompletePanel", Outcome::AsksForAnAd},
                      Press{"GetVehicleAdButton", "GetVehiclePopUp", Outcome::AsksForAnAd}),
    [](const auto& test) { return std::string(test.param.button); });

}  // namespace
}  // namespace fb
