#include "app/TracksidePosts.h"

#include <cmath>

namespace fb {

namespace {
// A post this close ahead is as good as passed: it would look straight down at the roof.
constexpr float kPassing = 4.0f;
// A post put up on the way is this far ahead of the bus.
constexpr float kPutAhead = 40.0f;

glm::vec2 flat(const glm::vec3& v) {
  return {v.x, v.z};
}

// The world is left-handed: +x is to the right of +z.
glm::vec2 leftOf(glm::vec2 along) {
  return {-along.y, along.x};
}
}  // namespace

void TracksidePosts::alongPath(const std::vector<glm::vec3>& path) {
  posts_.clear();
  current_.reset();
  float untilNext = 0.0f;
  for (std::size_t i = 1; i < path.size(); ++i) {
    glm::vec2 from = flat(path[i - 1]);
    glm::vec2 leg = flat(path[i]) - from;
    float length = glm::length(leg);
    if (length <= 0.0f) continue;
    glm::vec2 along = leg / length;
    for (float s = untilNext; s < length; s += kSpacing) {
      posts_.push_back(from + along * s + leftOf(along) * kSide);
    }
    untilNext = std::fmod(untilNext - length, kSpacing);
    if (untilNext < 0.0f) untilNext += kSpacing;
  }
}

bool TracksidePosts::ahead(std::size_t post, const glm::vec3& at, const glm::vec3& forward) const {
  glm::vec2 to = posts_[post] - flat(at);
  return glm::dot(to, flat(forward)) > kPassing && glm::length(to) < kReach;
}

std::optional<std::size_t> TracksidePosts::nearestAhead(const glm::vec3& at,
                                                        const glm::vec3& forward) const {
  std::optional<std::size_t> best;
  float bestDistance = kReach;
  for (std::size_t i = 0; i < posts_.size(); ++i) {
    float distance = glm::length(posts_[i] - flat(at));
    if (distance < bestDistance && ahead(i, at, forward)) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

glm::vec3 TracksidePosts::watching(const glm::vec3& at, const glm::vec3& forward) {
  if (!current_ || !ahead(*current_, at, forward)) {
    // The bus has passed it: the next one, else the one just passed until another is near.
    std::optional<std::size_t> next = nearestAhead(at, forward);
    if (!next && current_ && glm::length(posts_[*current_] - flat(at)) < kReach) next = current_;
    if (!next) {
      glm::vec2 heading = flat(forward);
      heading = glm::length(heading) > 0.0f ? glm::normalize(heading) : glm::vec2(0.0f, 1.0f);
      posts_.push_back(flat(at) + heading * kPutAhead + leftOf(heading) * kSide);
      next = posts_.size() - 1;
    }
    if (next != current_) height_ = at.y + kHeight;
    current_ = next;
  }
  glm::vec2 post = posts_[*current_];
  return {post.x, height_, post.y};
}

}  // namespace fb
