// `dump panels` in a headless run: the main menu's panel stack and its visible panels.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/AppTest.h"
#include "app/HeadlessRunner.h"

namespace fb {
namespace {

TEST(PanelDump, ListsTheStackBottomToTopThenTheVisiblePanels) {
  test::TempDir dir;
  RunOptions options;
  options.scene = "MainMenu";
  // The first dump sees the menu untouched. The three clicks then go through mode and level choice
  // to the inventory, which the second dump catches.
  options.script = dir.write("script.txt",
                             "0.1 dump panels\n"
                             "0.2 click PlayButton\n"
                             "0.3 click CityModeButton\n"
                             "0.4 click 1\n"
                             "0.5 dump panels\n"
                             "0.5 quit\n");
  std::ostringstream out;
  ASSERT_EQ(HeadlessRunner(out).run(options), HeadlessRunner::kOk) << out.str();
  std::vector<std::string> lines = test::linesStartingWith(out.str(), "panel ");
  std::vector<std::string> visible = test::linesStartingWith(out.str(), "visible ");
  // Both dumps share this list: the first line is the 0.1 dump, the other four the 0.5 one. The
  // number is not the depth in the stack, as Inventory is fourth from the bottom yet prints 4.
  EXPECT_EQ(lines, (std::vector<std::string>{"panel 0 MainPanel", "panel 0 MainPanel",
                                             "panel 1 ModeSelectionPanel",
                                             "panel 2 LevelSelectionPanel", "panel 4 Inventory"}));
  // Only the first name comes from the 0.1 dump. By 0.5 the panels beneath Inventory are still
  // stacked but no longer visible.
  EXPECT_EQ(visible, (std::vector<std::string>{"visible MainPanel", "visible Inventory",
                                               "visible FakeLoadingPanel"}));
}

TEST(PanelDump, OutsideTheMenuItIsABadLine) {
  test::TempDir dir;
  RunOptions options;
  // Choosing a mode instead of the MainMenu scene gives a run with no menu to dump.
  options.mode = 0;
  options.script = dir.write("script.txt", "0.1 dump panels\n");
  std::ostringstream out;
  EXPECT_EQ(HeadlessRunner(out).run(options), HeadlessRunner::kBadInput);
  EXPECT_NE(out.str().find("there is no main menu"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace fb
