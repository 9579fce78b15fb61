/*
 * Checks how a tree of UI objects becomes a flat list of rectangles in window pixels, and how a
 * pointer then acts on that list. The tests build a small world through the fixture's helpers, lay
 * it out with UiLayout::build into the shared nodes vector, then read rectangles from it or hand
 * it to UiPointer and UiHit. The list is a snapshot, so after objects are shown, hidden or moved
 * it has to be built again before the new state can be seen in it. Its order is the drawing order:
 * a later node lies over an earlier one.
 */
#include "window/UiLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectLayout.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "window/UiHit.h"
#include "window/UiPointer.h"

namespace fb {
namespace {

// Places `o` on the reference screen as the scenes' kit does: its point `anchor` at `at`
// reference pixels from its parent's point `anchor`.
void place(GameObject& o, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  // Anchor and pivot are the same point, so the offset is a gap between like corners: with {1, 1},
  // an offset of {-30, -20} leaves 30 pixels at the right and 20 at the bottom.
  RectLayout& l = o.addComponent<RectLayout>();
  l.anchor = anchor;
  l.pivot = anchor;
  l.position = at;
  l.size = size;
}

// GoogleTest constructs this fixture anew for each test, so no object or node is carried from one
// test to the next.
class UiLayoutTest : public ::testing::Test {
 protected:
  GameObject& canvas(const std::string& name, int order = 0) {
    GameObject& c = engine.world().create(name);
    c.addComponent<Canvas>().sortingOrder = order;
    return c;
  }
  GameObject& button(const std::string& name, GameObject& parent) {
    GameObject& o = engine.world().create(name, &parent);
    o.addComponent<Button>();
    return o;
  }
  // Lays the whole world out again, so changes made since the last call are seen, and returns the
  // first node of that name. The reference points into nodes and lasts until the next build; tests
  // that compare two objects copy the rectangles out. A panel's backdrop carries the panel's own
  // object and comes first, so a panel that has one must be looked up with a filter on backdrop
  // instead.
  const UiNode& node(const std::string& name, glm::vec2 screen = {1280, 720}) {
    UiLayout::build(engine.world(), screen, nodes);
    for (const UiNode& n : nodes) {
      if (n.object->name() == name) return n;
    }
    // Static, so that a reference can still be returned after the failure is recorded; the test
    // then goes on with an empty node.
    static UiNode none;
    ADD_FAILURE() << name << " was not laid out";
    return none;
  }
  GameEngine engine;
  std::vector<UiNode> nodes;
};

struct Placed {
  glm::vec2 anchor;
  glm::vec2 at;
  glm::vec2 screen;
  glm::vec2 min;  // expected, window pixels
  glm::vec2 size;
};

// A 200x100 object hung from a point of the screen: the reference offsets scale with the
// smaller ratio, the anchors stay on the window's own corners.
TEST_F(UiLayoutTest, AnchorsPivotsAndScaleFollowTheWindow) {
  // The scale is the smaller of width / 1280 and height / 720. At 640x360 it is 0.5, so the right
  // edge is 640 - 15 = 625 and the left one 625 - 100 = 525. At 2560x720 the ratios are 2 and 1,
  // so sizes stay as they are and the left edge is 2560 - 30 - 200 = 2330.
  const Placed cases[] = {
      {{0, 0}, {30, 20}, {1280, 720}, {30, 20}, {200, 100}},
      {{1, 1}, {-30, -20}, {1280, 720}, {1050, 600}, {200, 100}},
      {{0.5f, 0.5f}, {0, 0}, {1280, 720}, {540, 310}, {200, 100}},
      {{1, 0}, {-30, 20}, {640, 360}, {525, 10}, {100, 50}},
      // A wider window scales by its height and keeps the corner.
      {{1, 0}, {-30, 20}, {2560, 720}, {2330, 20}, {200, 100}},
  };
  GameObject& root = canvas("Canvas");
  GameObject& o = button("B", root);
  RectLayout& layout = o.addComponent<RectLayout>();
  layout.size = {200, 100};
  for (const Placed& c : cases) {
    layout.anchor = layout.pivot = c.anchor;
    layout.position = c.at;
    const UiNode& n = node("B", c.screen);
    EXPECT_FLOAT_EQ(n.rect.min.x, c.min.x) << c.screen.x;
    EXPECT_FLOAT_EQ(n.rect.min.y, c.min.y) << c.screen.x;
    EXPECT_FLOAT_EQ(n.rect.size.x, c.size.x);
    EXPECT_FLOAT_EQ(n.rect.size.y, c.size.y);
  }
}

TEST_F(UiLayoutTest, ElementsWithoutALayoutStackDownTheirParentAndGroupsFillIt) {
  GameObject& root = canvas("Canvas");
  GameObject& panel = engine.world().create("Panel", &root);
  button("First", panel);
  GameObject& hidden = button("Hidden", panel);
  // Hidden sits between the other two, so a gap or a node left for it would show up in the checks
  // below.
  hidden.setActive(false);
  button("Second", panel);
  GameObject& caption = engine.world().create("Caption", &engine.world().find("Second")[0]);
  caption.addComponent<Text>().text = "Go";

  EXPECT_EQ(node("Panel").rect.size, glm::vec2(1280, 720)) << "a group fills its parent";
  // Copied by value, because the next call to node() builds the list again.
  const UiRect first = node("First").rect;
  const UiRect second = node("Second").rect;
  EXPECT_GT(first.size.y, 0.0f);
  EXPECT_GE(second.min.y, first.max().y) << "stacked below, the inactive one skipped";
  EXPECT_EQ(first.min.x, second.min.x);
  EXPECT_EQ(node("Caption").rect.min, second.min) << "a text on a button fills it";
  // Reads the list left by the last node() call, which holds the whole world and not just the
  // object asked for.
  for (const UiNode& n : nodes) EXPECT_NE(n.object->name(), "Hidden");
}

TEST_F(UiLayoutTest, CanvasesDrawInSortingOrderAndGroupsFade) {
  // The canvas that must be drawn last is created first, so creation order alone would give the
  // wrong list.
  GameObject& top = canvas("Top", 10);
  GameObject& bottom = canvas("Bottom", 0);
  bottom.addComponent<CanvasGroup>().alpha = 0.5f;
  button("Below", bottom);
  button("Above", top);
  // The fade is set on the canvas and read on its button, so it has to be handed down the tree.
  EXPECT_FLOAT_EQ(node("Below").alpha, 0.5f);
  std::vector<std::string> order;
  for (const UiNode& n : nodes) order.push_back(n.object->name());
  EXPECT_EQ(order, (std::vector<std::string>{"Bottom", "Below", "Top", "Above"}));
  top.getComponent<Canvas>()->setEnabled(false);
  UiLayout::build(engine.world(), {1280, 720}, nodes);
  // The two left are Bottom and Below: disabling the Canvas component drops the canvas's own node
  // and its button's, though both objects stay active.
  EXPECT_EQ(nodes.size(), 2u) << "a disabled canvas draws nothing";
}

TEST_F(UiLayoutTest, AGridFillsRowsOfCells) {
  GameObject& root = canvas("Canvas");
  GameObject& grid = engine.world().create("Grid", &root);
  RectLayout& cells = grid.addComponent<RectLayout>();
  // Four cells and their gaps take 4 * 100 + 3 * 20 = 460 of the 500; a fifth would need 580, so
  // it starts the second row. Neighbouring cells are 100 + 20 = 120 apart in both directions.
  cells.size = {500, 400};
  cells.flow = RectLayout::Flow::Grid;
  cells.cell = {100, 100};
  cells.spacing = 20;
  for (int i = 1; i <= 5; ++i) button(std::to_string(i), grid);
  UiRect one = node("1").rect;
  UiRect two = node("2").rect;
  UiRect five = node("5").rect;
  EXPECT_FLOAT_EQ(two.min.x - one.min.x, 120.0f);
  EXPECT_FLOAT_EQ(two.min.y, one.min.y);
  EXPECT_FLOAT_EQ(five.min.x, one.min.x) << "four to a row of 500";
  EXPECT_FLOAT_EQ(five.min.y - one.min.y, 120.0f);
}

// The pointer clicks as a script's click does, on the topmost button under it, only when it
// goes down and up on the same one.
TEST_F(UiLayoutTest, ThePointerClicksTheTopmostButtonItWentDownAndUpOn) {
  GameObject& root = canvas("Canvas");
  GameObject& under = button("Under", root);
  GameObject& over = button("Over", root);
  // Both get the same rectangle, so only their order in the hierarchy decides which is on top:
  // Over, the later sibling.
  for (GameObject* o : {&under, &over}) o->addComponent<RectLayout>().size = {200, 100};
  int underClicks = 0;
  int overClicks = 0;
  under.getComponent<Button>()->onClick.add([&] { ++underClicks; });
  over.getComponent<Button>()->onClick.add([&] { ++overClicks; });
  UiLayout::build(engine.world(), {1280, 720}, nodes);
  UiPointer pointer;
  glm::vec2 centre(640, 360);

  pointer.press(nodes, centre);
  EXPECT_EQ(pointer.release(nodes, centre), &over);
  EXPECT_EQ(overClicks, 1);
  EXPECT_EQ(underClicks, 0);

  pointer.press(nodes, centre);
  EXPECT_EQ(pointer.release(nodes, {10, 10}), nullptr) << "let go elsewhere: no click";

  // The list is not built again here, so the lock has to take effect on nodes laid out before it
  // was set.
  over.addComponent<CanvasGroup>().interactable = false;
  pointer.press(nodes, centre);
  pointer.release(nodes, centre);
  EXPECT_EQ(overClicks, 1) << "a locked group lets its button be pressed to no effect";
}

// Panels stack in the order they are opened, whatever their order in the hierarchy, and the one
// on top takes the presses on it: its backdrop covers the buttons of the panel beneath, a text
// covers nothing. A column keeps its order when one of its buttons is shown again.
TEST_F(UiLayoutTest, APanelOpenedLaterStacksOverTheOtherAndTakesThePressesOnIt) {
  GameObject& root = canvas("Canvas");
  // Makes a centred 720x480 panel that starts closed, so that the later setActive(true) is what
  // opens it and gives it its place in the stack.
  auto card = [&](const std::string& name) -> GameObject& {
    GameObject& panel = engine.world().create(name, &root);
    panel.addComponent<Image>();
    panel.addComponent<RectLayout>().size = {720, 480};
    panel.getComponent<RectLayout>()->anchor =
        panel.getComponent<RectLayout>()->pivot = {0.5f, 0.5f};
    panel.setActive(false);
    return panel;
  };
  GameObject& offer = card("Offer");
  GameObject& complete = card("Complete");
  GameObject& next = button("Next", complete);
  GameObject& label = engine.world().create("Reward", &complete);
  label.addComponent<Text>().text = "300";
  int clicks = 0;
  next.getComponent<Button>()->onClick.add([&] { ++clicks; });
  // Builds the list afresh, since the test opens and closes panels between taps, and uses a new
  // pointer so that no earlier press is remembered. Returns the button clicked, or null when the
  // press was taken by something else.
  auto tap = [&](glm::vec2 at) {
    UiLayout::build(engine.world(), {1280, 720}, nodes);
    UiPointer pointer;
    pointer.press(nodes, at);
    return pointer.release(nodes, at);
  };
  complete.setActive(true);
  const glm::vec2 onNext = node("Next").rect.min + 0.5f * node("Next").rect.size;
  EXPECT_EQ(tap(onNext), &next);
  EXPECT_EQ(UiHit::cover(nodes, next), nullptr);

  offer.setActive(true);
  EXPECT_EQ(tap(onNext), nullptr) << "the offer opened over the panel";
  // cover() names the object that lies over the button, where the tap could only tell that the
  // button was not reached.
  EXPECT_EQ(UiHit::cover(nodes, next), &offer);
  EXPECT_EQ(clicks, 1);

  offer.setActive(false);
  EXPECT_EQ(tap(onNext), &next) << "closed, it covers nothing";
  offer.setActive(true);
  // The offer stays open here; closing and opening the other panel is enough to lift that one
  // above it.
  complete.setActive(false);
  complete.setActive(true);
  EXPECT_EQ(tap(onNext), &next) << "opened again, the panel is on top";
  // The label now spans the whole screen and comes after the button among the panel's children, so
  // it would take the press if texts took any.
  label.addComponent<RectLayout>().size = {1280, 720};
  EXPECT_EQ(tap(onNext), &next) << "a text over the button is read, not pressed";
  // Four of the five taps reached the button; the one under the offer did not count.
  EXPECT_EQ(clicks, 4);

  GameObject& column = engine.world().create("Column", &root);
  button("A", column);
  GameObject& b = button("B", column);
  button("C", column);
  // Kept as a plain number, as the list is built again before it is compared.
  float rowOfB = node("B").rect.min.y;
  b.setActive(false);
  b.setActive(true);
  EXPECT_FLOAT_EQ(node("B").rect.min.y, rowOfB) << "placed where it stands in the column";
  auto drawn = [this](const std::string& name) {
    return std::find_if(nodes.begin(), nodes.end(), [&name](const UiNode& n) {
      return n.object->name() == name && !n.backdrop;
    });
  };
  // Both iterators come from the build made by the node() call above, so comparing them compares
  // drawing order. B is now drawn after C although its row has not changed.
  EXPECT_GT(drawn("B"), drawn("C")) << "drawn over its siblings, as the last shown";
}

TEST_F(UiLayoutTest, DraggingASliderSetsItsValueForItsListeners) {
  GameObject& root = canvas("Canvas");
  GameObject& o = engine.world().create("Volume", &root);
  Slider& slider = o.addComponent<Slider>();
  RectLayout& layout = o.addComponent<RectLayout>();
  layout.anchor = layout.pivot = {0, 0};
  // The slider spans x from 0 to 400, so a pointer at 100 gives 100 / 400 = 0.25 and one at 300
  // gives 0.75. At 900 it is past the end and the value is held at 1.
  layout.size = {400, 40};
  std::vector<float> heard;
  slider.onValueChanged.add([&](float v) { heard.push_back(v); });
  UiLayout::build(engine.world(), {1280, 720}, nodes);
  UiPointer pointer;
  pointer.press(nodes, {100, 20});
  pointer.move(nodes, {300, 25});
  pointer.move(nodes, {900, 25});
  pointer.release(nodes, {900, 25});
  // Three values for one press and two moves: the release at the place of the last move tells the
  // listeners nothing new.
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
  pointer.move(nodes, {0, 20});
  EXPECT_FLOAT_EQ(slider.value(), 1.0f) << "released, the slider stays";
}

// A card opened over the driving screen dims the whole screen behind it: the backdrop comes just
// before the card, and a press on a HUD button beneath lands on it.
TEST_F(UiLayoutTest, APanelOpenedOverTheRestGetsABackdropThatTakesThePressesBeneath) {
  GameObject& hud = canvas("HUD");
  GameObject& pause = button("PauseButton", hud);
  // The button spans x 30 to 170 and y 24 to 86, while the card starts at x 280 and y 120. They do
  // not overlap, so it is the backdrop alone that can cover the button.
  place(pause, {0, 0}, {30, 24}, {140, 62});
  GameObject& panels = canvas("Panels", 10);
  GameObject& card = engine.world().create("PausePanel", &panels);
  card.addComponent<Image>();
  place(card, {0.5f, 0.5f}, {0, 0}, {720, 480});
  UiLayout::build(engine.world(), {1280, 720}, nodes);
  auto at = std::find_if(nodes.begin(), nodes.end(), [](const UiNode& n) { return n.backdrop; });
  // An assertion that ends the test, because the iterator is dereferenced next.
  ASSERT_NE(at, nodes.end());
  EXPECT_EQ(at->object, &card);
  EXPECT_EQ(at->rect.size, glm::vec2(1280, 720));
  ASSERT_NE(at + 1, nodes.end());
  EXPECT_EQ((at + 1)->object, &card);
  EXPECT_FALSE((at + 1)->backdrop);
  EXPECT_EQ(UiHit::cover(nodes, pause), &card) << "the pause button beneath takes no press";
}

// A banner across the top moves what stands under it down out of its way, leaving the rest; a
// banner in the bottom left corner moves a panel under it across.
TEST_F(UiLayoutTest, WhatWouldLieUnderABannerMovesOutOfItsWay) {
  GameObject& hud = canvas("HUD");
  GameObject& title = engine.world().create("LevelText", &hud);
  title.addComponent<Text>();
  place(title, {0.5f, 0}, {0, 18}, {420, 54});
  GameObject& corner = button("PauseButton", hud);
  place(corner, {0, 0}, {30, 24}, {140, 62});
  // The title spans x 430 to 850 and y 18 to 72, so it meets this banner (x 480 to 800, y 0 to 50)
  // and is moved down to 50 with its x unchanged. The pause button ends at x 170, clear of it.
  UiRect top{{480, 0}, {320, 50}};
  UiLayout::build(engine.world(), {1280, 720}, nodes, {top});
  // Searches the list as it stands. node() would not do here, since it builds the list again
  // without the banners.
  auto find = [this](const std::string& name) {
    return std::find_if(nodes.begin(), nodes.end(), [&name](const UiNode& n) {
      return n.object->name() == name && !n.backdrop;
    });
  };
  EXPECT_EQ(find("LevelText")->rect.min, glm::vec2(430, 50));
  EXPECT_EQ(find("PauseButton")->rect.min, glm::vec2(30, 24)) << "not under it: it stays";

  GameObject& panels = canvas("Panels", 10);
  GameObject& card = engine.world().create("PausePanel", &panels);
  card.addComponent<Image>();
  place(card, {0.5f, 0.5f}, {0, 0}, {720, 480});
  button("ResumeButton", card);
  // The card spans x 280 to 1000 and y 120 to 600 and the banner reaches x 300 from y 470 down, so
  // the card moves 20 pixels to the right. The 260 wide button keeps its place in the middle of
  // the card, at 300 + 230 = 530.
  UiLayout::build(engine.world(), {1280, 720}, nodes, {UiRect{{0, 470}, {300, 250}}});
  EXPECT_EQ(find("PausePanel")->rect.min.x, 300.0f);
  EXPECT_EQ(find("ResumeButton")->rect.min.x, 300.0f + 0.5f * (720 - 260)) << "with its card";
  EXPECT_EQ(find("PauseButton")->rect.min, glm::vec2(30, 24)) << "beneath the backdrop, it stays";
}

}  // namespace
}  // namespace fb
