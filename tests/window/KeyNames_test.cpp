/*
 * Checks that action names in braces are replaced by the keys bound to them, both in a plain
 * string and in the Text of a named object in the world.
 */
#include "window/KeyNames.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "host/GameEngine.h"
#include "ui/Text.h"

namespace fb {
namespace {

TEST(KeyNames, EachActionInBracesBecomesThePlayersKeys) {
  KeyBindings keys = KeyBindings::defaults();
  keys.rebind(WindowAction::Door, SDL_SCANCODE_F);
  EXPECT_EQ(KeyNames::filled("{throttle} to drive, {door} for the doors", keys),
            "Up or W to drive, E or F for the doors");
  EXPECT_EQ(KeyNames::filled("{jump} and {door", keys), "{jump} and {door")
      << "an unknown name and an unclosed brace stay as written";
  EXPECT_EQ(KeyNames::filled("no keys here", keys), "no keys here");

  GameEngine engine;
  Text& line = engine.world().create("HowToDrive").addComponent<Text>();
  line.text = "{brake} to brake";
  // Finds the object by name and rewrites its text in place, so the template is gone afterward.
  KeyNames({"HowToDrive"}).fill(engine.world(), keys);
  EXPECT_EQ(line.text, "Space to brake");
}

}  // namespace
}  // namespace fb
