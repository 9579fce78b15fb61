#include "roads/LanePainter.h"

#include <cmath>

#include "roads/CentreLine.h"
#include "roads/Simplify.h"

namespace fb {

namespace {
// Past this jump from one point of a line to the next, the lane beside changed: the line breaks.
constexpr float kJump = 2.5f;
// A line's points that stray less than this from a straight line between their neighbours are
// left out.
constexpr float kStraight = 0.01f;

glm::vec3 offset(const glm::vec3& p, const glm::vec2& d) {
  return glm::vec3(p.x + d.x, p.y, p.z + d.y);
}
}  // namespace

LanePainter::LanePainter(const Scene& scene, const RoadLook& look, float laneWidth, MeshWriter& out)
    : scene_(scene),
      look_(look),
      half_(0.5f * laneWidth),
      brush_(out, look.surfaceLift + look.paintLift) {}

void LanePainter::paint() {
  for (std::size_t l = 0; l < scene_.lanes.size(); ++l) {
    const SampledLane& lane = scene_.lanes[l];
    if (lane.empty() || lane.connector) continue;
    if (look_.centreLines) centreLines(l);
    if (look_.laneLines) laneLines(l);
    if (look_.edgeLines) edgeLines(l);
    if (look_.stopLines && scene_.graph.lanes()[l].light >= 0) stopLine(l);
    if (look_.crossings && lane.intoJunction) crossing(l, true);
    if (look_.crossings && lane.fromJunction) crossing(l, false);
  }
}

template <typename At>
std::vector<LanePainter::Run> LanePainter::runs(const SampledLane& lane, At&& at) const {
  std::vector<Run> out(1);
  float step =
      lane.points.size() > 1 ? lane.length() / static_cast<float>(lane.points.size() - 1) : 0.0f;
  for (std::size_t i = 0; i < lane.points.size(); ++i) {
    std::optional<glm::vec3> p = at(i);
    bool jumps =
        p && !out.back().empty() &&
        glm::distance(ground(*p), ground(out.back().back())) > kJump * std::max(step, 0.5f);
    if ((!p || jumps) && !out.back().empty()) out.emplace_back();
    if (p) out.back().push_back(*p);
  }
  std::erase_if(out, [](const Run& run) { return run.size() < 2; });
  // Straight stretches need only their ends.
  for (Run& run : out) {
    std::vector<glm::vec2> line;
    for (const glm::vec3& p : run) line.push_back(ground(p));
    Run kept;
    for (std::size_t i : keptPoints(line, kStraight)) kept.push_back(run[i]);
    run = std::move(kept);
  }
  return out;
}

std::vector<LanePainter::Run> LanePainter::dashes(const Run& run) const {
  std::vector<Run> out;
  float period = look_.dash + look_.dashGap;
  float along = 0.0f;
  for (std::size_t i = 0; i + 1 < run.size(); ++i) {
    float span = glm::distance(ground(run[i]), ground(run[i + 1]));
    // Each step is cut where a dash starts or ends within it.
    float t = 0.0f;
    while (t < span) {
      float phase = std::fmod(along + t, period);
      bool on = phase < look_.dash;
      float next = std::min(span, t + (on ? look_.dash - phase : period - phase));
      if (on && next - t > 1e-3f) {
        glm::vec3 a = glm::mix(run[i], run[i + 1], t / span);
        glm::vec3 b = glm::mix(run[i], run[i + 1], next / span);
        bool joins = !out.empty() && phase > 1e-3f && glm::distance(out.back().back(), a) < 1e-4f;
        if (!joins) out.push_back(Run{a});
        out.back().push_back(b);
      }
      t = next;
    }
    along += span;
  }
  return out;
}

void LanePainter::centreLines(std::size_t l) {
  const SampledLane& lane = scene_.lanes[l];
  // Lanes of a road each see the other: the one listed first paints the line between them.
  for (bool left : {true, false}) {
    std::vector<Neighbour> beside = besides(l, left, [l](const Neighbour& n) {
      return n.opposite && static_cast<std::size_t>(n.lane) > l;
    });
    std::vector<std::optional<glm::vec3>> line = centreLine(lane, beside);
    for (const Run& run : runs(lane, [&](std::size_t i) { return line[i]; })) {
      brush_.line(Surface::LaneMarking, run, look_.centreWidth, look_.yellow);
    }
  }
}

void LanePainter::laneLines(std::size_t l) {
  const SampledLane& lane = scene_.lanes[l];
  // The lane on the right of each pair paints the line on its left.
  std::vector<Neighbour> beside = besides(l, true, [](const Neighbour& n) { return !n.opposite; });
  std::vector<std::optional<glm::vec3>> line = centreLine(lane, beside);
  for (const Run& run : runs(lane, [&](std::size_t i) { return line[i]; })) {
    for (const Run& dash : dashes(run)) {
      brush_.line(Surface::LaneMarking, dash, look_.lineWidth, look_.white);
    }
  }
}

template <typename Keep>
std::vector<Neighbour> LanePainter::besides(std::size_t l, bool left, Keep&& keep) const {
  std::vector<Neighbour> out;
  for (const BesideLane& beside : scene_.beside[l]) {
    const Neighbour& n = left ? beside.left : beside.right;
    out.push_back(n.found() && keep(n) ? n : Neighbour{});
  }
  return out;
}

void LanePainter::edgeLines(std::size_t l) {
  const SampledLane& lane = scene_.lanes[l];
  const std::vector<BesideLane>& beside = scene_.beside[l];
  for (float side : {-1.0f, 1.0f}) {
    // Only where the ground just past the lane's edge is off the road: not where the road goes
    // on (inside a turning loop, a lane beside out of the neighbours' reach).
    auto at = [&](std::size_t i) -> std::optional<glm::vec3> {
      const Neighbour& n = side < 0.0f ? beside[i].left : beside[i].right;
      glm::vec2 across = side * lane.right(i);
      glm::vec2 past = ground(lane.points[i]) + across * (half_ + look_.edgeInset);
      if (n.found() || scene_.field.valueAt(past) <= 0.0f) return std::nullopt;
      return offset(lane.points[i], across * (half_ - look_.edgeInset));
    };
    for (const Run& run : runs(lane, at)) {
      brush_.line(Surface::EdgeLine, run, look_.lineWidth, look_.white);
    }
  }
}

LanePainter::Reach LanePainter::reach(std::size_t l, std::size_t i) const {
  const BesideLane& beside = scene_.beside[l][i];
  auto toLine = [&](const Neighbour& n) {
    if (!n.found()) return half_ - look_.edgeInset - 0.5f * look_.lineWidth;
    return 0.5f * n.distance - 0.5f * (n.opposite ? look_.centreWidth : look_.lineWidth);
  };
  float leftLine = beside.left.found() ? 0.5f * beside.left.distance : half_ - look_.edgeInset;
  return Reach{toLine(beside.left), toLine(beside.right), leftLine};
}

void LanePainter::stopLine(std::size_t l) {
  const SampledLane& lane = scene_.lanes[l];
  std::size_t last = lane.points.size() - 1;
  Reach r = reach(l, last);
  glm::vec2 t = lane.tangents[last];
  glm::vec2 across = lane.right(last) * (0.5f * (r.right - r.left));
  glm::vec3 centre = offset(lane.points[last], across - t * (0.5f * look_.stopDepth));
  brush_.rect(Surface::StopLine, centre, t, r.left + r.right, look_.stopDepth, look_.white);
}

void LanePainter::crossing(std::size_t l, bool atEnd) {
  const SampledLane& lane = scene_.lanes[l];
  std::size_t i = atEnd ? lane.points.size() - 1 : 0;
  Reach r = reach(l, i);
  glm::vec2 t = lane.tangents[i];
  glm::vec2 right = lane.right(i);
  // Past the lane's end into the junction, or short of its start coming out of it.
  float middle = look_.crossingGap + 0.5f * look_.crossingDepth;
  glm::vec3 base = offset(lane.points[i], t * (atEnd ? middle : -middle));
  // Stripes run from the line on the lane's left, so the halves either side of a centre line
  // make one crossing.
  float w = look_.stripeWidth;
  for (float from = -r.leftLine + 0.5f * w; from + w <= r.right + 0.5f * look_.lineWidth;
       from += 2.0f * w) {
    brush_.rect(Surface::Crossing, offset(base, right * (from + 0.5f * w)), t, w,
                look_.crossingDepth, look_.white);
  }
}

}  // namespace fb
