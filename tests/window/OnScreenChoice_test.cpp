// Whether the on-screen controls are drawn, and the settings' button that picks them: off at
// first, then each scheme in turn, then off; the mouse on the driving screen shows them too.

#include "window/OnScreenChoice.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "host/GameEngine.h"
#include "store/PrefStore.h"
#include "ui/Text.h"
#include "vehicle/VehicleController.h"

namespace fb {
namespace {

TEST(OnScreenChoice, OffAtFirstThenEachSchemeInTurnKeptInTheStore) {
  GameEngine engine;
  PrefStore& prefs = engine.service<PrefStore>();
  GameObject& button = engine.world().create("Rebind.onScreen");
  Text& caption = engine.world().create("Caption", &button).addComponent<Text>();
  GameObject& other = engine.world().create("Rebind.door");
  OnScreenChoice choice("Rebind.");
  // Reads the game's setting afresh at each call, so a change made by a click or by the game
  // itself is seen.
  auto scheme = [] { return TouchControls::schemeOf(VehicleController::mobileController()); };
  // Writes the caption for the present state, then returns what it says.
  auto said = [&] {
    choice.caption(engine.world(), prefs, scheme());
    return caption.text;
  };
  EXPECT_FALSE(choice.shown(prefs));
  EXPECT_EQ(said(), "On-screen controls: Off");
  // Another row's button is not taken, though its name has the same prefix.
  EXPECT_FALSE(choice.clicked(other, prefs, scheme()));
  for (const char* next : {"Arrows", "Wheel", "Tilt"}) {
    EXPECT_TRUE(choice.clicked(button, prefs, scheme()));
    EXPECT_TRUE(choice.shown(prefs)) << next;
    EXPECT_EQ(said(), std::string("On-screen controls: ") + next);
  }
  EXPECT_EQ(prefs.getInt("controls.onScreen"), 1);
  EXPECT_EQ(scheme(), ControlScheme::Gyro);
  // Changed behind the choice's back, as the game's own button would.
  VehicleController::setMobileController(static_cast<int>(ControlScheme::SteeringWheel));
  EXPECT_EQ(said(), "On-screen controls: Wheel") << "the game's scheme button is followed";
  // From Wheel the first click goes to Tilt and the second to off.
  choice.clicked(button, prefs, scheme());
  choice.clicked(button, prefs, scheme());
  EXPECT_FALSE(choice.shown(prefs)) << "after Tilt, off";
  // The fallback of 7 shows that a 0 was really stored, not merely missing.
  EXPECT_EQ(prefs.getInt("controls.onScreen", 7), 0);

  // The mouse's use is remembered in this object alone: the store still says off, so a new one
  // starts hidden.
  OnScreenChoice mouse("Rebind.");
  mouse.mouseUsed();
  EXPECT_TRUE(mouse.shown(prefs)) << "a mouse driver sees the controls";
  EXPECT_FALSE(OnScreenChoice("Rebind.").shown(prefs)) << "the next run starts with them off";
}

}  // namespace
}  // namespace fb
