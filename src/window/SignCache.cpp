#include "window/SignCache.h"

#include "look/SignText.h"

namespace fb {

// A sign destroyed and another made where it was is told apart by what it says: if that is the
// same, so are its quads.
const std::vector<SignQuad>& SignCache::quads(const SignText& sign, const SignFont& font) {
  Entry& entry = entries_[&sign];
  entry.asked = true;
  if (entry.quads.empty() || entry.text != sign.text || entry.letterHeight != sign.letterHeight ||
      entry.board != sign.boardSize) {
    entry.text = sign.text;
    entry.letterHeight = sign.letterHeight;
    entry.board = sign.boardSize;
    SignLayout::layout(sign.text, sign.letterHeight, sign.boardSize, font, entry.quads);
  }
  return entry.quads;
}

void SignCache::sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.asked) {
      it = entries_.erase(it);
      continue;
    }
    it->second.asked = false;
    ++it;
  }
}

}  // namespace fb
