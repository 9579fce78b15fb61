/*
 * Thins a line by repeatedly splitting it at the point furthest from the chord, until no point is
 * off by more than the tolerance. The result is indices in ascending order, so callers can pick
 * matching data from other arrays.
 */
#include "roads/Simplify.h"

#include <algorithm>
#include <utility>

namespace fb {

namespace {
// Measures to the segment, not the endless line. If both ends coincide, as in a closed loop, it is
// the distance to a.
float offLine(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
  glm::vec2 ab = b - a;
  float span = glm::dot(ab, ab);
  float t = span > 0.0f ? std::clamp(glm::dot(p - a, ab) / span, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + t * ab);
}
}  // namespace

std::vector<std::size_t> keptPoints(const std::vector<glm::vec2>& line, float tolerance) {
  if (line.size() <= 2) {
    std::vector<std::size_t> all(line.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    return all;
  }
  std::vector<bool> kept(line.size(), false);
  kept.front() = kept.back() = true;
  // A stack of spans rather than recursion: a long line cannot run the stack out.
  std::vector<std::pair<std::size_t, std::size_t>> spans{{0, line.size() - 1}};
  while (!spans.empty()) {
    auto [first, last] = spans.back();
    spans.pop_back();
    // Starting at the tolerance means only a point strictly further off can set at; if none does,
    // at stays first and the span is done.
    float worst = tolerance;
    std::size_t at = first;
    for (std::size_t i = first + 1; i < last; ++i) {
      float off = offLine(line[i], line[first], line[last]);
      if (off > worst) {
        worst = off;
        at = i;
      }
    }
    if (at == first) continue;
    kept[at] = true;
    spans.emplace_back(first, at);
    spans.emplace_back(at, last);
  }
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (kept[i]) out.push_back(i);
  }
  return out;
}

}  // namespace fb
