// The designers' theme file: what it sets is read, what it gets wrong keeps the built-in value
// with a line naming it, and a file that is not JSON leaves the whole built-in look.

#include "window/Theme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "window/UiCaptions.h"

namespace fb {
namespace {

class ThemeTest : public ::testing::Test {
 protected:
  // The stream is a temporary, so it is flushed and closed before the path is returned to be
  // loaded. Each call replaces what the file held before.
  std::filesystem::path write(const std::string& text) {
    std::ofstream(file) << text;
    return file;
  }
  // The process id keeps test processes that run side by side from writing each other's file.
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("theme-" + std::to_string(::getpid()) + ".json");
  Log log;
  void TearDown() override { std::filesystem::remove(file); }
};

TEST_F(ThemeTest, ReadsWhatTheFileSetsAndKeepsTheBuiltInValueForWhatItGetsWrong) {
  Theme theme = Theme::load(write(R"({
    "colors": {"button": "#ff000080", "card": "blue", "text": "#00ff00"},
    "sizes": {"floor": 12, "radius": -3},
    "fonts": {"pixels": 500, "bold": "/nowhere/Bold.ttf"},
    "icons": {"pause": {"glyph": "f04c", "text": "II"}, "bogus": {"glyph": "41"}}
  })"),
                            log);
  const Theme built;
  // The file's #ff000080 is red ff, green 00, blue 00, alpha 80; with red in the lowest byte that
  // makes 0x800000FF. The text colour gives no alpha and gets ff.
  EXPECT_EQ(theme.colors.button, 0x800000FFu) << "packed as ImGui packs it: ABGR";
  EXPECT_EQ(theme.colors.text, 0xFF00FF00u);
  EXPECT_EQ(theme.colors.card, built.colors.card);
  EXPECT_FLOAT_EQ(theme.sizes.floor, 12.0f);
  EXPECT_FLOAT_EQ(theme.sizes.radius, built.sizes.radius);
  EXPECT_FLOAT_EQ(theme.fonts.pixels, built.fonts.pixels);
  EXPECT_EQ(theme.fonts.bold, "/nowhere/Bold.ttf");
  // Stops the test if the icon is missing, since the [] below would add an empty one. The glyph is
  // a code point in hex: f04c becomes the three UTF-8 bytes EF 81 8C.
  ASSERT_EQ(theme.icons.count("pause"), 1u);
  EXPECT_EQ(theme.icons["pause"].glyph, "\xEF\x81\x8C");
  EXPECT_EQ(theme.icons.count("bogus"), 0u);
  for (const char* named : {"colors.card", "sizes.radius", "fonts.pixels", "icons.bogus"}) {
    EXPECT_TRUE(log.contains(named)) << named;
  }
}

TEST_F(ThemeTest, AFileThatIsNotJsonLeavesTheBuiltInLook) {
  // The second text is valid JSON but an array, not an object, and has to be refused like the
  // others.
  for (const char* text : {"{ not json", "[1, 2]", ""}) {
    // Without this the line logged for an earlier text would pass for this one's.
    log.clear();
    Theme theme = Theme::load(write(text), log);
    EXPECT_EQ(theme.colors.button, Theme().colors.button) << text;
    EXPECT_TRUE(log.contains("the built-in look is used")) << text;
  }
  UiCaptions none = UiCaptions::load(file.string() + ".missing", log);
  EXPECT_TRUE(none.object("PauseButton").caption.empty());
  EXPECT_TRUE(log.contains("show none"));
}

TEST_F(ThemeTest, ReadsColoursOnlyAsHashAndSixOrEightHexDigits) {
  struct Case {
    const char* hex;
    bool ok;
    unsigned packed;
  };
  // Six digits are taken as opaque: #102030 gives alpha FF over 30, 20, 10. The refused ones lack
  // the hash, have five or ten digits, or hold a letter that is no hex digit.
  for (const Case& c : {Case{"#102030", true, 0xFF302010u}, Case{"#10203040", true, 0x40302010u},
                        Case{"102030", false, 0}, Case{"#10203", false, 0},
                        Case{"#1020zz", false, 0}, Case{"#1020304050", false, 0}}) {
    unsigned out = 0;
    EXPECT_EQ(Theme::parseColor(c.hex, out), c.ok) << c.hex;
    if (c.ok) {
      EXPECT_EQ(out, c.packed) << c.hex;
    }
  }
}

}  // namespace
}  // namespace fb
