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

// One file holds four cases: a good entry, an anchor outside 0 to 1, a path with no object, and a
// path under another root. The bad ones must not keep the good one from being applied.
TEST(UiPlacements, PlacesWhatTheirPathsNameAndSaysWhatTheyCannot) {
  GameEngine engine;
  GameObject& canvas = engine.world().create("HUD");
  GameObject& group = engine.world().create("ControlButtons", &canvas);
  GameObject& brake = engine.world().create("Brake", &group);
  GameObject& title = engine.world().create("Title", &canvas);
  // The process id keeps test processes running at the same time from writing to one another's
  // file.
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("placements-" + std::to_string(::getpid()) + ".json");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before apply reads it.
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
  // The entry names no pivot; it is expected to take the anchor's value.
  EXPECT_EQ(placed->pivot, glm::vec2(1, 1));
  EXPECT_EQ(placed->position, glm::vec2(-210, -40));
  EXPECT_EQ(placed->size, glm::vec2(150, 130));
  EXPECT_EQ(title.getComponent<RectLayout>(), nullptr) << "an anchor off its parent";
  EXPECT_TRUE(log.contains("HUD/Title needs an anchor"));
  EXPECT_TRUE(log.contains("HUD/Nowhere names no object"));
  EXPECT_FALSE(log.contains("Menu/Title")) << "another root's entry is not this one's";

  // Opening the file again empties it, so the valid entries are gone. The log is the same one as
  // before, which is why a message not yet seen is looked for.
  std::ofstream(file) << "{ broken";
  UiPlacements::apply(canvas, file, log);
  EXPECT_TRUE(log.contains("HUD is laid out in columns"));
  std::filesystem::remove(file);
}

// The first entry has a usable cell and becomes a grid. The second has a cell of zero width: it is
// reported and falls back to a column, but its layout is still added.
TEST(UiPlacements, AnEntryWithACellLaysItsChildrenOutInAGrid) {
  GameEngine engine;
  GameObject& canvas = engine.world().create("Menu");
  GameObject& levels = engine.world().create("LevelGrid", &canvas);
  GameObject& offers = engine.world().create("Offers", &canvas);
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("placements-grid-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({
    "Menu/LevelGrid": {"anchor": [0.5, 0.5], "at": [0, 40], "size": [1000, 540],
                       "cell": [130, 110], "spacing": 18},
    "Menu/Offers": {"anchor": [0.5, 0.5], "at": [0, 0], "size": [600, 200],
                    "cell": [0, 110], "spacing": 16}
  })";
  Log log;
  UiPlacements::apply(canvas, file, log);
  const RectLayout* grid = levels.getComponent<RectLayout>();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->flow, RectLayout::Flow::Grid);
  EXPECT_EQ(grid->cell, glm::vec2(130, 110));
  EXPECT_EQ(grid->spacing, 18.0f);
  const RectLayout* column = offers.getComponent<RectLayout>();
  ASSERT_NE(column, nullptr) << "a bad cell still places the object itself";
  EXPECT_EQ(column->flow, RectLayout::Flow::Column);
  EXPECT_TRUE(log.contains("Menu/Offers needs a cell"));
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace fb
