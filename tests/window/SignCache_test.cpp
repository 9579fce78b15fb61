// A sign is laid out once and kept while it is drawn: again when what it says changes, and
// dropped once no frame asks for it.

#include "window/SignCache.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "look/SignText.h"

namespace fb {
namespace {

SignFont oneWidthFont() {
  SignFont font;
  font.capHeight = 10.0f;
  font.baseline = 10.0f;
  // Every letter has ink, a space too.
  font.glyphs.assign(128, SignGlyph{8.0f, {0.0f, 0.0f}, {7.0f, 10.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}});
  return font;
}

TEST(SignCache, KeepsASignsQuadsUntilItChangesOrGoes) {
  Engine engine;
  const SignFont font = oneWidthFont();
  SignText& sign = engine.world().create("Shelter").addComponent<SignText>();
  sign.text = "Zoo";
  SignCache cache;
  const SignQuad* first = cache.quads(sign, font).data();
  EXPECT_EQ(cache.quads(sign, font).size(), 4u);
  cache.sweep();
  EXPECT_EQ(cache.quads(sign, font).data(), first) << "kept, not laid out again";
  sign.text = "Zoo Gate";
  EXPECT_EQ(cache.quads(sign, font).size(), 9u) << "laid out again: the board and 8 letters";
  const float tall = -cache.quads(sign, font)[1].down.y;
  sign.letterHeight = 0.5f * sign.letterHeight;
  EXPECT_NEAR(-cache.quads(sign, font)[1].down.y, 0.5f * tall, 1e-5f);
  sign.boardSize.x = 1.0f;
  EXPECT_LT(-cache.quads(sign, font)[1].down.y, 0.5f * tall) << "shrunk to its narrower board";
  cache.sweep();
  EXPECT_EQ(cache.size(), 1u);
  cache.sweep();
  EXPECT_EQ(cache.size(), 0u) << "not asked for since the last sweep";
}

}  // namespace
}  // namespace fb
