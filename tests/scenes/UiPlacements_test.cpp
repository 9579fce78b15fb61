// The designers' placements file: an entry puts the object its path names where it says, and a
// path naming nothing, a bad entry or a broken file is an error line, the objects left to flow.

#include "scenes/UiPlacements.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "host/GameEngine.h"
#include "ui/RectLayout.h"

namespace fb {
namespace {

TEST(UiPlacements, PlacesWhatTheirPathsNameAndSaysWhatTheyCannot) {
  GameEngine engine;
  GameObject& canvas = engine.world().create("HUD");
  GameObject& group = engine.world().create("ControlButtons", &canvas);
  GameObject& brake = engine.world().create("Brake", &group);
  GameObject& title = engine.world().create("Title", &canvas);
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("placements-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({
    "HUD/ControlButtons/Brake": {"anchor": [1, 1], "at": [-210, -40], "size": [150, 130]},
    "HUD/Title": {"anchor": [2, 0], "at": [0, 0], "size": [10, 10]},
    "HUD/Nowhere": {"anchor": [0, 0], "at": [0, 0], "size": [10, 10]},
    "Menu/Title": {"anchor": [0, 0], "at": [0, 0], "size": [10, 10]}
  })";
  Log log;
  UiPlacements::apply(canvas, file, log);
  const RectLayout* placed = brake.getComponent<RectLayout>();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->anchor, glm::vec2(1, 1));
  EXPECT_EQ(placed->pivot, glm::vec2(1, 1));
  EXPECT_EQ(placed->position, glm::vec2(-210, -40));
  EXPECT_EQ(placed->size, glm::vec2(150, 130));
  EXPECT_EQ(title.getComponent<RectLayout>(), nullptr) << "an anchor off its parent";
  EXPECT_TRUE(log.contains("HUD/Title needs an anchor"));
  EXPECT_TRUE(log.contains("HUD/Nowhere names no object"));
  EXPECT_FALSE(log.contains("Menu/Title")) << "another root's entry is not this one's";

  std::ofstream(file) << "{ broken";
  UiPlacements::apply(canvas, file, log);
  EXPECT_TRUE(log.contains("HUD is laid out in columns"));
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace fb
