// Without the icon font (a machine without fonts-font-awesome) every icon stands as the words
// the theme gives it, or the caption's words alone: no button is left blank or drawn with a
// glyph the font cannot show.

#include "window/UiPainter.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <vector>

#include "content/GameContent.h"
#include "engine/Log.h"
#include "host/GameEngine.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "window/Theme.h"
#include "window/UiCaptions.h"

namespace fb {
namespace {

class UiPainterIcons : public ::testing::Test {
 protected:
  void SetUp() override {
    ImGui::CreateContext();
    ImGui::GetIO().Fonts->AddFontDefault();
    ImGui::GetIO().Fonts->Build();
    ImGui::GetIO().DisplaySize = ImVec2(1280, 720);
    ImGui::NewFrame();  // sets up the rounded corners' arcs that the painter's boxes draw
  }
  void TearDown() override {
    ImGui::EndFrame();
    ImGui::DestroyContext();
  }

  // A pause button (its icon stands for it) and a home button (an icon before "Home").
  std::vector<UiRecord> paint(bool iconFont) {
    GameObject& pause = engine.world().create("PauseButton");
    pause.addComponent<Button>();
    GameObject& home = engine.world().create("PauseHomeButton");
    home.addComponent<Button>();
    engine.world().create("Caption", &home).addComponent<Text>().text = "Home";
    std::vector<UiNode> nodes{{&pause, UiRect{{0, 0}, {80, 80}}},
                              {&home, UiRect{{100, 0}, {200, 64}}}};
    UiLook look{theme, captions, nullptr, nullptr, iconFont, nullptr};
    UiPainter painter(look, 1.0f);
    ImDrawList draw(ImGui::GetDrawListSharedData());
    draw._ResetForNewFrame();
    draw.PushClipRect(ImVec2(0, 0), ImVec2(1280, 720));
    std::vector<UiRecord> out;
    painter.paint(nodes, draw, out);
    painter.finish(out);
    return out;
  }

  GameEngine engine;
  Log log;
  Theme theme = Theme::load(GameContent::defaultDir() / "ui" / "theme.json", log);
  UiCaptions captions = UiCaptions::load(GameContent::defaultDir() / "ui" / "captions.json", log);
};

TEST_F(UiPainterIcons, WithoutTheIconFontIconsStandAsTheirWords) {
  std::vector<UiRecord> withFont = paint(true);
  ASSERT_EQ(withFont.size(), 2u);
  EXPECT_EQ(withFont[0].icon, "pause");
  EXPECT_EQ(withFont[1].icon, "home");

  std::vector<UiRecord> without = paint(false);
  ASSERT_EQ(without.size(), 2u);
  EXPECT_EQ(without[0].icon, "pause") << "the pause icon has words of its own: II";
  EXPECT_GT(without[0].drawn.size.x, 0.0f);
  EXPECT_EQ(without[1].icon, "") << "the home icon has none: the caption stands alone";
  EXPECT_EQ(without[1].text, "Home");
  EXPECT_GT(without[1].drawn.size.x, 0.0f);
  EXPECT_FALSE(log.contains("error")) << "the shipped theme and captions read cleanly";
}

}  // namespace
}  // namespace fb
