// A click on a UI element with a ButtonSound plays its sound id through the controller of its
// kind of scene.

#include "audio/ButtonSound.h"

#include <functional>
#include <string>

#include "ControllerRig.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"

namespace fb::test {
namespace {

// Clicks buttons in small scenes and compares the plays and error lines that follow. The two
// controller methods give each controller one clip, named differently so that a record shows which
// one answered, and button() makes a canvas with a button meant for a level or a menu. The test
// walks a table in which each row picks the controllers, a change to the button and the outcome.
class ButtonSoundTest : public AudioTest {
 public:
  // Public because the setup lambdas call it through a ButtonSoundTest reference; C++ would refuse
  // a protected member there, as the test body belongs to a derived class.
  void levelController() {
    buildController<GameplayKind>(
        engine.world(),
        {makePool<GameAudioPool>(AudioLibrary::ButtonClick, 0.0f, {"level_click"})});
  }
  void menuController() {
    buildController<MenuKind>(
        engine.world(), {makePool<MenuAudioPool>(AudioLibrary::ButtonClick, 0.0f, {"menu_click"})});
  }

 protected:
  GameObject& button(bool gameplay) {
    GameObject& canvas = engine.world().create("Canvas");
    canvas.addComponent<CanvasGroup>();
    GameObject& o = engine.world().create("Button", &canvas);
    o.addComponent<Button>();
    ButtonSound& sound = o.addComponent<ButtonSound>();
    sound.Type = AudioLibrary::ButtonClick;
    sound.Gameplay = gameplay;
    return o;
  }
};

TEST_F(ButtonSoundTest, PlaysThroughTheControllerOfItsKindOrWritesOneErrorLine) {
  using Setup = std::function<void(ButtonSoundTest&)>;
  const Setup both = [](ButtonSoundTest& t) {
    t.levelController();
    t.menuController();
  };
  const Setup level = [](ButtonSoundTest& t) { t.levelController(); };
  const Setup menu = [](ButtonSoundTest& t) { t.menuController(); };
  const Setup nothing = [](ButtonSoundTest&) {};
  const std::function<void(GameObject&)> asBuilt = [](GameObject&) {};
  struct Case {
    const char* what;
    bool gameplay;
    Setup controllers;
    std::function<void(GameObject&)> change;
    Lines plays;
    const char* error;
  };
  const Case cases[] = {
      {"a level button",
       true,
       both,
       asBuilt,
       {"play level_click level_click as ButtonClick"},
       nullptr},
      {"a menu button",
       false,
       both,
       asBuilt,
       {"play menu_click menu_click as ButtonClick"},
       nullptr},
      {"a level button in the menu",
       true,
       menu,
       asBuilt,
       {},
       "ButtonSound on Button: no GameplaySoundController is loaded, so ButtonClick"},
      {"a menu button with no controller",
       false,
       nothing,
       asBuilt,
       {},
       "ButtonSound on Button: no MenuSoundController is loaded, so ButtonClick"},
      {"a hidden button", true, level, [](GameObject& o) { o.setActive(false); }, {}, nullptr},
      {"a button under a group that lets clicks through",
       true,
       level,
       [](GameObject& o) { o.parent()->getComponent<CanvasGroup>()->blocksRaycasts = false; },
       {},
       nullptr},
  };
  for (const Case& c : cases) {
    // Each case on its own: no controller or button is left from the one before.
    for (GameObject* root : std::vector<GameObject*>(engine.world().roots())) {
      // GameServices holds the fixture's progress store, so it must outlive the rows. The loop
      // walks a copy of the roots, since destroying one changes the list.
      if (root->name() != "GameServices") engine.world().destroyNow(*root);
    }
    c.controllers(*this);
    GameObject& o = button(c.gameplay);
    step();
    engine.log().clear();
    // The change comes after the frame, so the button is already running when it is hidden or its
    // group lets clicks through.
    c.change(o);
    // Drops whatever the set-up sent, so only the click's own records are compared.
    take();
    clickObject(o);
    EXPECT_EQ(take(), c.plays) << c.what;
    // A row without an error text demands no error line at all: a click that does not reach its
    // button is silent, not a failure.
    EXPECT_EQ(errors(), c.error ? 1u : 0u) << c.what;
    if (c.error) {
      EXPECT_EQ(errors(c.error), 1u) << c.what;
    }
  }
}

}  // namespace
}  // namespace fb::test
