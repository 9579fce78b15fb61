// Buttons, canvas groups, sliders and their listeners.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Slider.h"

namespace fb::test {
namespace {

/// canvas (group) / panel (group) / row / button, the button bound to a probe by name and to a
/// plain callback.
struct Menu {
  // These pointers own nothing: the objects belong to the world, and a pointer must not be used
  // once its object is destroyed.
  GameObject* canvas;
  CanvasGroup* canvasGroup;
  GameObject* panel;
  CanvasGroup* panelGroup;
  GameObject* row;
  GameObject* buttonObject;
  Button* button;
  Probe* target;
};

class UiTest : public EngineTest {
 protected:
  Menu makeMenu() {
    Menu m{};
    m.canvas = &world().create("canvas");
    m.canvasGroup = &m.canvas->addComponent<CanvasGroup>();
    m.panel = &world().create("panel", m.canvas);
    m.panelGroup = &m.panel->addComponent<CanvasGroup>();
    m.row = &world().create("row", m.panel);
    m.buttonObject = &world().create("start", m.row);
    m.button = &m.buttonObject->addComponent<Button>();
    // The target's object is created outside the canvas, so a test can destroy it on its own, and
    // has to clean it up separately.
    m.target = &world().create("controls").addComponent<Probe>(calls, "controls");
    EXPECT_TRUE(m.button->onClick.bind(*m.target, "Ping"));
    m.button->onClick.add([this] { calls.add("clicked"); });
    // Empties the log, so that a test sees only the calls made after the menu was built.
    calls.take();
    return m;
  }
};

TEST_F(UiTest, APressReachesTheListenersOnlyWhileTheButtonCanBePressed) {
  struct Case {
    const char* name;
    // Applied to a freshly made menu, so one case's change cannot carry over into the next.
    std::function<void(Menu&)> change;
    bool pressable;
  };
  const Case cases[] = {
      {"as built", [](Menu&) {}, true},
      {"faded out but interactable",
       [](Menu& m) {
         m.canvasGroup->alpha = 0.0f;
         m.panelGroup->alpha = 0.0f;
       },
       true},
      {"not interactable", [](Menu& m) { m.button->interactable = false; }, false},
      {"button disabled", [](Menu& m) { m.button->setEnabled(false); }, false},
      {"button object inactive", [](Menu& m) { m.buttonObject->setActive(false); }, false},
      {"an ancestor inactive", [](Menu& m) { m.panel->setActive(false); }, false},
      {"parent's group locked", [](Menu& m) { m.panelGroup->interactable = false; }, false},
      {"a higher group locked", [](Menu& m) { m.canvasGroup->interactable = false; }, false},
      {"its own object's group locked",
       [](Menu& m) { m.buttonObject->addComponent<CanvasGroup>().interactable = false; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Menu menu = makeMenu();
    c.change(menu);
    // Drops whatever the change itself logged, leaving only the lines of the press to compare.
    calls.take();
    EXPECT_EQ(menu.button->pressable(), c.pressable);
    // press() reports whether the press went through, so it has to agree with pressable() asked
    // just before.
    EXPECT_EQ(menu.button->press(), c.pressable);
    EXPECT_EQ(calls.take(), c.pressable ? (Lines{"controls.ping", "clicked"}) : Lines{});
    world().destroyNow(*menu.canvas);
    world().destroyNow(menu.target->gameObject());
    calls.take();
  }
}

TEST_F(UiTest, ListenersBoundByNameSkipTargetsThatAreGone) {
  Menu menu = makeMenu();
  Probe& sound = world().create("sound").addComponent<Probe>(calls, "sound");
  EXPECT_TRUE(menu.button->onClick.bind(sound, "Ping"));
  EXPECT_FALSE(menu.button->onClick.bind(sound, "Honk")) << "no such operation";
  // The three are the menu's own two and the sound's "Ping"; the refused "Honk" adds nothing.
  EXPECT_EQ(menu.button->onClick.size(), 3u);
  world().destroyNow(menu.target->gameObject());
  calls.take();
  EXPECT_TRUE(menu.button->press());
  // The sound was bound after the plain callback was added, yet it is heard first: listeners bound
  // by name run before added ones. The press still returns true with one target gone.
  EXPECT_EQ(calls.take(), (Lines{"sound.ping", "clicked"}));

  // A listener that adds more while the press is raised: the new ones hear the next press.
  Listeners<>& onClick = menu.button->onClick;
  // This listener stays registered and would add another batch at each press, so the test presses
  // only once before removing it.
  onClick.add([&] {
    onClick.bind(sound, "Ping");
    // Enough that the list of listeners has to grow.
    for (int i = 0; i < 4; ++i) onClick.add([this] { calls.add("added during a press"); });
  });
  onClick.add([this] { calls.add("last"); });
  EXPECT_TRUE(menu.button->press());
  EXPECT_EQ(calls.take(), (Lines{"sound.ping", "clicked", "last"}));
  // Removes the plain callbacks, including the one that adds more, and keeps those bound by name.
  // The sound is then bound twice, once at the start and once during the press, which gives two
  // pings.
  onClick.removeAdded();
  EXPECT_TRUE(menu.button->press());
  EXPECT_EQ(calls.take(), (Lines{"sound.ping", "sound.ping"}));
}

/// A listener target whose operation takes an int.
class Selector final : public Behaviour<Selector> {
 public:
  // Keeps only a pointer to the log, so the log has to outlive this component.
  explicit Selector(CallLog& log) : log_(&log) {}
  // Registers select() under the name "Select", which is the name bind() is given to find it.
  static ClassInfo describe() { return ClassInfo("Selector").op("Select", &Selector::select); }
  void select(int index) { log_->add("select " + std::to_string(index)); }

 private:
  CallLog* log_;
};

TEST_F(UiTest, AListenerWhoseOperationCannotTakeItsArgumentIsAnErrorLineAndNeverBound) {
  struct Case {
    const char* operation;
    // An empty OpArg means no argument at all. The string "2" is not converted to an int, so it is
    // refused like any other mismatch.
    OpArg arg;
    const char* error;
  };
  const Case cases[] = {
      {"Ping", OpArg{3}, "Probe.Ping takes no argument, got the int 3"},
      {"Select", OpArg{}, "Selector.Select takes an int, got no argument"},
      {"Select", OpArg{std::string("2")}, "Selector.Select takes an int, got the string \"2\""},
      {"Honk", OpArg{}, "Probe has no operation 'Honk'"},
  };
  Menu menu = makeMenu();
  Selector& selector = world().create("selector").addComponent<Selector>(calls);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // Comparing with a std::string compares the text rather than two char pointers. Both branches
    // are cast to Component& so that the conditional has one type.
    Component& target = c.operation == std::string("Select")
                            ? static_cast<Component&>(selector)
                            : static_cast<Component&>(*menu.target);
    EXPECT_FALSE(menu.button->onClick.bind(target, c.operation, c.arg));
    EXPECT_TRUE(logged(std::string("a listener is not bound: ") + c.error));
  }
  // Each failed bind must leave the list as it was: one listener bound by name and one plain
  // callback.
  EXPECT_EQ(menu.button->onClick.size(), 2u) << "only the listeners the menu bound";
  // The 2 is stored with the listener and handed to select() at each press.
  EXPECT_TRUE(menu.button->onClick.bind(selector, "Select", 2));
  EXPECT_TRUE(menu.button->press());
  EXPECT_EQ(calls.take(), (Lines{"controls.ping", "select 2", "clicked"}));
}

TEST_F(UiTest, ASliderRaisesOnlyWhenItsClampedValueChanges) {
  struct Case {
    float set;
    std::vector<float> raised;
  };
  // The order matters, as each value is compared with the one before it. After 5, setting 12
  // clamps to 10 and raises 10; 15 also clamps to 10, so nothing changes and nothing is raised.
  const Case cases[] = {
      {5.0f, {5.0f}},  {5.0f, {}}, {12.0f, {10.0f}}, {15.0f, {}}, {10.0f, {}},
      {-3.0f, {0.0f}}, {0.0f, {}}, {2.5f, {2.5f}},   {2.5f, {}},
  };
  Slider& volume = world().create("volume").addComponent<Slider>();
  volume.minValue = 0.0f;
  volume.maxValue = 10.0f;
  std::vector<float> raised;
  volume.onValueChanged.add([&raised](float v) { raised.push_back(v); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    // Clears the last case's values, so that an empty list means this call raised nothing.
    raised.clear();
    volume.setValue(c.set);
    EXPECT_EQ(raised, c.raised);
    EXPECT_EQ(volume.value(), std::clamp(c.set, 0.0f, 10.0f));
  }
}

}  // namespace
}  // namespace fb::test
