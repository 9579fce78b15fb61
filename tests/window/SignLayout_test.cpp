// A sign's letters as the window lays them out, seen through the window's camera from in front
// of the board: left to right and upright, capitals of the height asked for, a long text made
// to fit, the letters a font has not drawn as its stand-in.

#include "window/SignLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "window/CameraRig.h"

namespace fb {
namespace {

constexpr float kCap = 16.0f;
constexpr glm::vec2 kBoard{3.0f, 0.5f};

// Every letter 10 pixels apart, its ink 8 wide and a capital's height tall over the baseline at
// 20; each has its own 1/256 wide column of the atlas, the stand-in the last one. A space has
// no ink.
SignFont testFont() {
  SignFont font;
  font.capHeight = kCap;
  font.baseline = 20.0f;
  font.white = {0.5f, 0.5f};
  for (char32_t c = 0; c < 256; ++c) {
    const float u = static_cast<float>(c) / 256.0f;
    SignGlyph g{10.0f, {1.0f, 4.0f}, {9.0f, 20.0f}, {u, 0.0f}, {u + 1.0f / 256.0f, 1.0f}};
    if (c == U' ') g.max = g.min;
    font.glyphs.push_back(g);
  }
  font.fallback = font.glyphs[255];
  return font;
}

std::vector<SignQuad> laidOut(const std::string& text, float letterHeight = 0.3f,
                              glm::vec2 board = kBoard) {
  std::vector<SignQuad> quads;
  SignLayout::layout(text, letterHeight, board, testFont(), quads);
  return quads;
}

// Where a point of the sign shows on the screen of a camera 4 m in front of it (+z) looking
// at it, as the window's camera sees the world: x to the right, y up.
glm::vec2 seenFromInFront(const glm::vec3& p) {
  CameraShot shot;
  shot.eye = glm::vec3(0.0f, 0.0f, 4.0f);
  shot.target = glm::vec3(0.0f);
  const glm::vec4 clip = shot.projection(1.0f) * shot.view() * glm::vec4(p, 1.0f);
  return glm::vec2(clip) / clip.w;
}

glm::vec2 middleSeen(const SignQuad& q) {
  return seenFromInFront(q.corner + 0.5f * q.across + 0.5f * q.down);
}

// The letter an atlas box is the column of.
char32_t letterOf(const SignQuad& q) {
  return static_cast<char32_t>(q.uvMin.x * 256.0f + 0.5f);
}

TEST(SignLayout, ReadsLeftToRightAndUprightFromInFront) {
  const std::vector<SignQuad> quads = laidOut("AB C");
  ASSERT_EQ(quads.size(), 4u) << "the board, then A, B and C: the space has no ink";
  EXPECT_FALSE(quads[0].letter);
  EXPECT_EQ(quads[0].uvMin, glm::vec2(0.5f)) << "the board drawn with the atlas's white";
  EXPECT_EQ(letterOf(quads[1]), U'A');
  EXPECT_EQ(letterOf(quads[3]), U'C');
  EXPECT_LT(middleSeen(quads[1]).x, middleSeen(quads[2]).x) << "A left of B";
  EXPECT_LT(middleSeen(quads[2]).x, middleSeen(quads[3]).x) << "B left of C";
  EXPECT_GT(middleSeen(quads[3]).x - middleSeen(quads[2]).x,
            1.5f * (middleSeen(quads[2]).x - middleSeen(quads[1]).x))
      << "a space's width between B and C";
  for (const SignQuad& q : quads) {
    // The atlas's left and top edge where a viewer sees the letter's: not mirrored, not upside
    // down.
    EXPECT_LT(seenFromInFront(q.corner).x, seenFromInFront(q.corner + q.across).x);
    EXPECT_GT(seenFromInFront(q.corner).y, seenFromInFront(q.corner + q.down).y);
  }
  for (std::size_t i = 1; i < quads.size(); ++i) {
    EXPECT_TRUE(quads[i].letter);
    EXPECT_GT(quads[i].corner.z, quads[0].corner.z) << "in front of the board";
    EXPECT_GT(quads[0].corner.z, 0.0f) << "the board off the surface it is drawn on";
  }
}

// The ink's box on the sign, from the letters' quads.
struct Ink {
  glm::vec2 min{1e9f};
  glm::vec2 max{-1e9f};
};
Ink inkOf(const std::vector<SignQuad>& quads) {
  Ink ink;
  for (const SignQuad& q : quads) {
    if (!q.letter) continue;
    for (const glm::vec3& p : {q.corner, q.corner + q.across + q.down}) {
      ink.min = glm::min(ink.min, glm::vec2(p));
      ink.max = glm::max(ink.max, glm::vec2(p));
    }
  }
  return ink;
}

TEST(SignLayout, CapitalsAreAsTallAsAskedAndALongTextShrinksToFit) {
  const float room = kBoard.x - 2.0f * SignLayout::kMargin * kBoard.y;
  const float roomUp = kBoard.y * (1.0f - 2.0f * SignLayout::kMargin);
  struct Case {
    std::string text;
    float asked;   // the letters' height
    float height;  // as laid out
    float width;   // of the ink
  };
  const std::vector<Case> cases = {
      {"HI", 0.25f, 0.25f, 0.25f * (18.0f / kCap)},
      {std::string(40, 'W'), 0.25f, room * kCap / 398.0f, room},
      // Too tall for the board's margin: as tall as it leaves room for.
      {"H", 2.0f, roomUp, 8.0f * roomUp / kCap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<SignQuad> quads = laidOut(c.text, c.asked);
    ASSERT_EQ(quads.size(), c.text.size() + 1);
    const Ink ink = inkOf(quads);
    EXPECT_NEAR(ink.max.y - ink.min.y, c.height, 1e-4f);
    EXPECT_NEAR(ink.max.x - ink.min.x, c.width, 1e-4f);
    EXPECT_NEAR(ink.min.x + ink.max.x, 0.0f, 1e-4f) << "centred across the board";
    EXPECT_NEAR(ink.min.y + ink.max.y, 0.0f, 1e-4f) << "and up it";
    EXPECT_FLOAT_EQ(-quads[0].across.x, kBoard.x);
    EXPECT_FLOAT_EQ(-quads[0].down.y, kBoard.y);
  }
}

TEST(SignLayout, ReadsUtf8AndDrawsWhatTheFontHasNotAsItsStandIn) {
  struct Case {
    std::string text;
    std::vector<char32_t> letters;
  };
  const std::vector<Case> cases = {
      {"Caf\xC3\xA9", {U'C', U'a', U'f', 0xE9}},
      {"A\xE2\x82\xAC", {U'A', 255}},  // the euro sign is past the font's letters
      {"A\xFF"
       "B",
       {U'A', 255, U'B'}},     // a byte no UTF-8 starts with
      {"A\xC3", {U'A', 255}},  // cut short
      {"\xE2\x82"
       "B",
       {255, U'B'}},  // cut short before a letter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<SignQuad> quads = laidOut(c.text);
    std::vector<char32_t> letters;
    for (std::size_t i = 1; i < quads.size(); ++i) letters.push_back(letterOf(quads[i]));
    EXPECT_EQ(letters, c.letters);
  }
}

TEST(SignLayout, ABoardWithoutRoomOrAnEmptyTextHasNoLetters) {
  EXPECT_EQ(laidOut("").size(), 1u);
  EXPECT_EQ(laidOut("   ").size(), 1u);
  EXPECT_EQ(laidOut("Stop", 0.3f, {3.0f, 0.0f}).size(), 1u);
  EXPECT_EQ(laidOut("Stop", 0.3f, {0.1f, 0.5f}).size(), 1u) << "all margin";
  EXPECT_EQ(laidOut("Stop", 0.0f).size(), 1u);
  EXPECT_EQ(laidOut("Stop", -1.0f).size(), 1u);
}

}  // namespace
}  // namespace fb
