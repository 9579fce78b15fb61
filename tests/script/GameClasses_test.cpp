// The classes a script's calls are checked against as it is read are those the game makes.

#include "script/GameClasses.h"

#include <gtest/gtest.h>

#include "progress/ApplicationController.h"
#include "progress/DataController.h"
#include "scenes/GameScenes.h"
#include "support/GameFixture.h"

namespace fb {
namespace {

class GameClassesTest : public test::GameFixture {
 protected:
  // Loads a scene and lets it run for three seconds, so that classes made after loading are met
  // too.
  void play(const std::string& scene) {
    ASSERT_TRUE(engine.scenes().load(scene));
    seconds(3.0);
  }
};

TEST_F(GameClassesTest, HoldEveryClassWithOperationsThatTheScenesMake) {
  start(0, 0, 0);
  seconds(3.0);
  // Mode 0 has been played by start above; the level is put back to the first for each of the
  // others.
  for (int mode : {1, 2, 3, 4}) {
    DataController::setLastSelectedGameMode(mode);
    ApplicationController::SelectedLevel() = 0;
    play(GameScenes::sceneForMode(mode));
  }
  play("MainMenu");
  play("Splash");
  int checked = 0;
  for (const ClassInfo* met : engine.classes().all()) {
    if (!met->hasOperations()) continue;
    ++checked;
    // Compares addresses: the same ClassInfo is required, not just one of the same name.
    EXPECT_EQ(GameClasses::all().find(met->name()), met)
        << met->name() << " has operations but is missing from GameClasses";
  }
  // Without a minimum, a run that met no classes would pass the loop unchecked.
  EXPECT_GE(checked, 15) << "the scenes made the game's classes";
}

}  // namespace
}  // namespace fb
