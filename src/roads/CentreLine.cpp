#include "roads/CentreLine.h"

#include <algorithm>

#include "roads/ConvexHull.h"

namespace fb {

namespace {
// Further than this from their usual distance, two lanes have swung apart (or together).
constexpr float kSwing = 0.3f;

// How far `p` lies off the line through `from` heading `along`.
float offCourse(const glm::vec3& p, const glm::vec3& from, const glm::vec2& along) {
  return std::abs(cross(along, ground(p) - ground(from)));
}

float median(std::vector<float> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// Over points [a, b] of one stretch beside the same lane, the two lanes away from their usual
// distance: the line keeps that distance from the one that strays less from the course both
// held at point `anchor`, just before or after the swing (square to the way across from one to
// the other there, which meets the lane beside square).
void keepCourse(const SampledLane& lane, const std::vector<Neighbour>& beside, std::size_t a,
                std::size_t b, std::size_t anchor, float usual,
                std::vector<std::optional<glm::vec3>>& out) {
  glm::vec2 across = ground(beside[anchor].point) - ground(lane.points[anchor]);
  glm::vec2 course = glm::vec2(across.y, -across.x) / beside[anchor].distance;
  float ours = 0.0f;
  float theirs = 0.0f;
  for (std::size_t i = a; i <= b; ++i) {
    ours = std::max(ours, offCourse(lane.points[i], lane.points[anchor], course));
    theirs = std::max(theirs, offCourse(beside[i].point, beside[anchor].point, course));
  }
  for (std::size_t i = a; i <= b; ++i) {
    glm::vec3 p = lane.points[i];
    glm::vec3 q = beside[i].point;
    glm::vec3 way = (q - p) / beside[i].distance;
    out[i] = ours > theirs ? q - way * (0.5f * usual) : p + way * (0.5f * usual);
  }
}

void stretch(const SampledLane& lane, const std::vector<Neighbour>& beside, std::size_t first,
             std::size_t last, std::vector<std::optional<glm::vec3>>& out) {
  std::vector<float> distances;
  for (std::size_t i = first; i <= last; ++i) {
    out[i] = glm::mix(lane.points[i], beside[i].point, 0.5f);
    distances.push_back(beside[i].distance);
  }
  float usual = median(distances);
  for (std::size_t i = first; i <= last;) {
    if (std::abs(beside[i].distance - usual) <= kSwing) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end + 1 <= last && std::abs(beside[end + 1].distance - usual) > kSwing) ++end;
    // The course is the one held before the swing, else the one after it; a stretch swung all
    // along has none, and the line stays midway.
    if (i > first) {
      keepCourse(lane, beside, i, end, i - 1, usual, out);
    } else if (end < last) {
      keepCourse(lane, beside, i, end, end + 1, usual, out);
    }
    i = end + 1;
  }
}
}  // namespace

std::vector<std::optional<glm::vec3>> centreLine(const SampledLane& lane,
                                                 const std::vector<Neighbour>& beside) {
  std::vector<std::optional<glm::vec3>> out(lane.points.size());
  for (std::size_t i = 0; i < beside.size();) {
    if (!beside[i].found()) {
      ++i;
      continue;
    }
    std::size_t last = i;
    while (last + 1 < beside.size() && beside[last + 1].lane == beside[i].lane) ++last;
    stretch(lane, beside, i, last, out);
    i = last + 1;
  }
  return out;
}

}  // namespace fb
